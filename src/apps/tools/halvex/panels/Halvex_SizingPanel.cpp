/*
 * Builds the row of size and selection buttons and carries out the size steps they ask for. A step
 * passes through `requestStep`, which drops it or hands it to the status area, and the status area
 * calls back one of the AfterWait methods, at once or behind the busy indicator; `performStep`
 * then changes the zoom factor in the settings. That factor is shared through the settings, so a
 * tool with a lower sizing panel has its steps performed and its button states shown there. The
 * change-selected dialog is made on demand and kept.
 */
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"

#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/dialogs/Halvex_SelectedColourSettingDialog.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/display/icons/ExtendSelectionIcon1.h"
#include "core/display/icons/PaintersPalette1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/Triangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/utils/kyColour.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double BUTTON_HEIGHT_SHARE = 0.65;
constexpr double TRIANGLE_WIDTH_SHARE = 0.4;
constexpr double TRIANGLE_HEIGHT_SHARE = 0.3;
constexpr double PALETTE_SHARE = 0.7;
// The icon is drawn at this size and then scaled to the button, so its proportions stay 100 to 110
// whatever the button size.
constexpr Point EXTEND_ICON_DESIGN{100, 110};
constexpr double EXTEND_ICON_SHARE = 0.6;
constexpr double EXTEND_ICON_INSET = 0.2;
constexpr double TOOL_TIP_OFFSET_X = 15;
constexpr double TOOL_TIP_DROP = 1.5;
/// Steps with fewer objects than this share of the wait threshold run at once.
constexpr double IMMEDIATE_STEP_SHARE = 0.75;

/// The icon colours of the light and the dark button layers.
constexpr Colour LIGHT_LAYER_COLOUR = 0x2157B0;
constexpr Colour DARK_LAYER_COLOUR = 0xBEFCFC;
// The order matters: the index of a colour is also the index into a button's `displayLayerArray`,
// so the light colour goes to layer 0 and the dark one to layer 1.
constexpr std::array<Colour, 2> LAYER_COLOURS{LIGHT_LAYER_COLOUR, DARK_LAYER_COLOUR};

} // namespace

DESCRIBE(Halvex_SizingPanel)
{
    info.property("toolTarget", &Halvex_SizingPanel::toolTarget, &Halvex_SizingPanel::setToolTarget);
    info.property("buttonSize", &Halvex_SizingPanel::buttonSize, &Halvex_SizingPanel::setButtonSize);
}

void Halvex_SizingPanel::construct()
{
    Super::construct();
    setCapScaleFactorOnMobile(true);
}

// Building the row

void Halvex_SizingPanel::draw()
{
    superDraw();
    // The row is built once; a later drawing only redraws the area.
    if (decreaseButton_)
        return;
    // Replaces any size set through the property, and must come before the buttons are made, since
    // their shapes, icons and tooltip offsets are worked out from it.
    buttonSize_ = toolTarget()->buttonSize();
    decreaseButton_ = addSizeButton(Step::Down);
    increaseButton_ = addSizeButton(Step::Up);
    createAdditionalButtons();
    // Needs both size buttons in place; without a decrease button it returns and changes nothing,
    // and a value already at a bound would not be greyed out from the start.
    updateButtonAppearance();
    toolTarget()->toolSettings()->objectZoomFactorValue()->setSizingPanel(this);
}

// A derived panel that calls this instead of `draw` gets no size buttons from here, and
// `updateButtonAppearance` then leaves it alone.
void Halvex_SizingPanel::superDraw()
{
    Super::draw();
}

Ref<App_ButtonFiring1> Halvex_SizingPanel::addSizeButton(Step step)
{
    // Rounded down to a whole number: a button size of 50 gives 32.5, so the button is 50 wide and
    // 32 high. The triangle's height is a share of this height, its width a share of the button
    // size.
    const double height = std::floor(BUTTON_HEIGHT_SHARE * buttonSize_);
    const auto button = DisplayObject1::create<App_ButtonFiring1>(
        nullptr, {{"appTarget", toolTarget()},
                  {"shapeCreatorClass", classOf<Rectangle1>()},
                  {"shapeInit", {{"drawWidth", buttonSize_}, {"drawHeight", height}}},
                  {"showHighlight", false}});
    const char* direction = step == Step::Up ? "up" : "down";
    for (std::size_t layer = 0; layer < LAYER_COLOURS.size(); ++layer)
        DisplayObject1::create<Triangle1>(button->displayLayerArray().at(layer),
                                          {{"drawWidth", TRIANGLE_WIDTH_SHARE * buttonSize_},
                                           {"drawHeight", TRIANGLE_HEIGHT_SHARE * height},
                                           {"triangleDirection", direction},
                                           {"fillColour", LAYER_COLOURS[layer]}},
                                          true, Align::Centre, VAlign::Middle);
    // The size buttons listen to CLICK_FIRE, which the firing button repeats while held, whereas
    // the palette and extend buttons act on CLICK_END.
    if (step == Step::Up)
        button->addEventListener(ButtonEvent::CLICK_FIRE, this, [this] { increaseSizeHandler(); });
    else
        button->addEventListener(ButtonEvent::CLICK_FIRE, this, [this] { decreaseSizeHandler(); });
    addChildObject(button);
    if (toolTarget()->showToolTips()) {
        const auto& texts = as<Halvex_Localization>(toolTarget()->localization())->sizing.tooltips;
        // A reference to the member, so the assignment below fills the right field for this
        // direction and `switchLanguage` can find the tooltip later.
        auto& toolTip = step == Step::Up ? increaseButtonToolTip_ : decreaseButtonToolTip_;
        toolTip = addToolTip(button, TOOL_TIP_DROP * buttonSize_);
        toolTip->setText(toolTarget()->localized(step == Step::Up ? texts.increase : texts.decrease));
    }
    return button;
}

Ref<App_Button1> Halvex_SizingPanel::addRoundButton()
{
    return App_Button1::createStandard(
        toolTarget(),
        {{"shapeInit", {{"drawWidth", buttonSize_}, {"drawHeight", buttonSize_}}}, {"showHighlight", false}});
}

Ref<App_ToolTip1> Halvex_SizingPanel::addToolTip(const Ref<App_Button1>& button, double offsetY)
{
    return App_ToolTip1::createToolTip(
        toolTarget(), {{"buttonTarget", button}, {"text", ""}, {"offsetX", TOOL_TIP_OFFSET_X}, {"offsetY", offsetY}},
        Align::Left, VAlign::Bottom);
}

// Adds the optional buttons the settings ask for. A button that is not wanted leaves its field and
// its tooltip empty, which the other methods allow for. As this is virtual and runs after the size
// buttons are made, a derived panel can replace or extend this part alone.
void Halvex_SizingPanel::createAdditionalButtons()
{
    const Ref<Halvex> root = toolTarget();
    const Halvex_Settings& settings = *root->toolSettings();
    const auto& texts = as<Halvex_Localization>(root->localization())->sizing.tooltips;
    if (settings.showPaintersPalette()) {
        paletteButton_ = addRoundButton();
        // The colour scheme passed in is ignored: the palette has the same fill under each scheme.
        // Its size is worked out when the lambda is called, from the panel's current button size.
        paletteButton_->addIcon(classOf<PaintersPalette1>(), [this](const ColourScheme1&) {
            return Bag{{"drawWidth", PALETTE_SHARE * buttonSize_},
                       {"drawHeight", PALETTE_SHARE * buttonSize_},
                       {"fillColour", DARK_LAYER_COLOUR}};
        });
        paletteButton_->addEventListener(ButtonEvent::CLICK_END, this, [this] { showSelectedColourDialog(); });
        addChildObject(paletteButton_);
        if (root->showToolTips()) {
            changeColourButtonToolTip_ = addToolTip(paletteButton_, buttonSize_);
            changeColourButtonToolTip_->setText(root->localized(texts.changeColour));
        }
    }
    if (settings.showExtendSelectionButton()) {
        extendSelectionButton_ = addRoundButton();
        // Turns the design width into a share of the button: at a button size of 50 the scale is
        // 0.6 * 50 / 100 = 0.3, so the icon measures 30 by 33. The inset of 10 on the left then
        // leaves 10 on the right, which centres it across the button.
        const double scale = EXTEND_ICON_SHARE * buttonSize_ / EXTEND_ICON_DESIGN.x;
        for (std::size_t layer = 0; layer < LAYER_COLOURS.size(); ++layer)
            DisplayObject1::create<ExtendSelectionIcon1>(extendSelectionButton_->displayLayerArray().at(layer),
                                                         {{"drawWidth", EXTEND_ICON_DESIGN.x},
                                                          {"drawHeight", EXTEND_ICON_DESIGN.y},
                                                          {"fillColour", kyColour::MAGENTA},
                                                          {"highlightColour", LAYER_COLOURS[layer]},
                                                          {"scaleX", scale},
                                                          {"scaleY", scale},
                                                          {"x", EXTEND_ICON_INSET * buttonSize_},
                                                          {"y", EXTEND_ICON_INSET * buttonSize_}});
        // The root is fetched again at each click rather than captured, so the listener does not
        // hold a strong reference to it.
        extendSelectionButton_->addEventListener(ButtonEvent::CLICK_END, this,
                                                 [this] { toolTarget()->matchSelected(); });
        addChildObject(extendSelectionButton_);
        if (root->showToolTips()) {
            extendSelectionButtonToolTip_ = addToolTip(extendSelectionButton_, TOOL_TIP_DROP * buttonSize_);
            extendSelectionButtonToolTip_->setText(root->localized(texts.extendSelection));
        }
    }
}

// Size steps

void Halvex_SizingPanel::decreaseSizeHandler(Event*, double temporaryThreshold)
{
    requestStep(Step::Down, temporaryThreshold);
}

void Halvex_SizingPanel::increaseSizeHandler(Event*, double temporaryThreshold)
{
    requestStep(Step::Up, temporaryThreshold);
}

void Halvex_SizingPanel::requestStep(Step step, double temporaryThreshold)
{
    const Ref<Halvex> root = toolTarget();
    const Ref<Halvex_StatusArea> status = root->halvexStatusArea();
    // A step is still waiting or running behind the indicator, so further ones are dropped rather
    // than queued. Holding a button down would otherwise pile them up.
    if (status->visible())
        return;
    // NaN stands for the default. If the root's threshold is 200, the limit becomes 150: a step
    // with 149 objects runs at once, one with 150 goes behind the indicator.
    const double threshold =
        std::isnan(temporaryThreshold) ? IMMEDIATE_STEP_SHARE * root->thresholdForWait() : temporaryThreshold;
    const Halvex_ZoomFactorValue& zoom = *root->toolSettings()->objectZoomFactorValue();
    // At the bound nothing would change, so the request ends before the status area can show or
    // dim anything.
    if (zoom.value() == (step == Step::Up ? zoom.maxValue() : zoom.minValue()))
        return;
    // The callbacks name virtual methods, so a derived panel's own AfterWait version is the one
    // that runs.
    if (step == Step::Up)
        status->showSelectively({this, &Halvex_SizingPanel::increaseSizeAfterWait}, threshold);
    else
        status->showSelectively({this, &Halvex_SizingPanel::decreaseSizeAfterWait}, threshold);
}

void Halvex_SizingPanel::increaseSizeAfterWait()
{
    performStep(Step::Up);
}

void Halvex_SizingPanel::decreaseSizeAfterWait()
{
    performStep(Step::Down);
}

void Halvex_SizingPanel::performStep(Step step)
{
    const Ref<Halvex> root = toolTarget();
    const auto lowerPanel = as<Halvex_SizingPanel>(root->lowerSizingPanel());
    // The lower panel does the whole step, including the copy button and the hiding of the
    // indicator, so this panel returns to avoid applying it twice. The comparison with `this`
    // stops the lower panel from handing the step to itself without end.
    if (lowerPanel && lowerPanel.get() != this) {
        if (step == Step::Up)
            lowerPanel->increaseSizeAfterWait();
        else
            lowerPanel->decreaseSizeAfterWait();
        return;
    }
    Halvex_Settings& settings = *root->toolSettings();
    const double stepSize = settings.objectZoomFactorValue()->stepSize();
    settings.setObjectZoomFactor(settings.objectZoomFactor() + (step == Step::Up ? stepSize : -stepSize));
    // A recorded maximum follows the factor upwards: with a maximum of 1.0 and a step from 1.0 to
    // 1.1, it becomes 1.1. Steps down leave it as it is, and NaN means there is none to raise. The
    // factor is read back from the settings, so the comparison uses the value they hold after the
    // change.
    const double cap = settings.maximumHistoryObjectZoomFactor();
    if (step == Step::Up && !std::isnan(cap) && cap < settings.objectZoomFactor())
        settings.setMaximumHistoryObjectZoomFactor(settings.objectZoomFactor());
    root->multiSelector()->showCopyButtonIfNeeded();
    // Ends the wait. While the indicator stays visible, `requestStep` drops each further step.
    // After a step that ran at once this does nothing.
    root->halvexStatusArea()->hideSelectively();
}

// Appearance

void Halvex_SizingPanel::updateButtonAppearance()
{
    const Ref<Halvex> root = toolTarget();
    const Halvex_ZoomFactorValue& zoom = *root->toolSettings()->objectZoomFactorValue();
    // Points to the panel whose buttons are to change. With a lower panel in use that one is
    // updated instead of this one, and if it does not exist yet there is nothing to update.
    const Halvex_SizingPanel* buttons = this;
    if (root->toolSettings()->useLowerSizingPanel()) {
        const auto lowerPanel = as<Halvex_SizingPanel>(root->lowerSizingPanel());
        if (!lowerPanel)
            return;
        buttons = lowerPanel.get();
    }
    if (!buttons->decreaseButton_)
        return;
    // The comparisons are strict, so a button is off exactly at its bound: with a range of 0.5 to
    // 2 and a value of 0.5, the decrease button is disabled and faded to 0.4 while the increase
    // button stays on.
    showEnabled(*buttons->decreaseButton_, zoom.value() > zoom.minValue());
    showEnabled(*buttons->increaseButton_, zoom.value() < zoom.maxValue());
}

void Halvex_SizingPanel::showEnabled(App_Button1& button, bool enabled)
{
    button.setButtonEnabled(enabled);
    button.setUseHandCursor(enabled);
    button.setAlpha(enabled ? 1 : DISABLE_ALPHA);
}

// The change-selected dialog

void Halvex_SizingPanel::showSelectedColourDialog()
{
    const Ref<Halvex> root = toolTarget();
    if (!selectedColourSettingDialog_) {
        newSelectedColourSettingsDialog();
        // The factory method is virtual and returns nothing, so an override may leave the field
        // empty; the press then has no effect.
        if (!selectedColourSettingDialog_)
            return;
        // The dialog was created without properties, so both targets are set before it is drawn
        // and placed. This setup runs once; later presses go straight to `show`.
        selectedColourSettingDialog_->setAppTarget(root);
        selectedColourSettingDialog_->setToolTarget(root);
        selectedColourSettingDialog_->draw();
        root->addToDialogArea(selectedColourSettingDialog_, DialogAlign::WindowLeft, DialogVAlign::WindowTop, 72, 72,
                              true);
    }
    selectedColourSettingDialog_->show();
}

void Halvex_SizingPanel::newSelectedColourSettingsDialog()
{
    // The class comes from the settings, so a tool can supply its own dialog without overriding
    // this method.
    selectedColourSettingDialog_ = DisplayObject1::create<Halvex_SelectedColourSettingDialog>(
        toolTarget()->toolSettings()->selectedSettingDialogClass(), nullptr, {}, false);
}

void Halvex_SizingPanel::updateColourPaletteType(const std::string& newValue)
{
    // Before the first palette press there is no dialog to tell, and the call does nothing.
    if (selectedColourSettingDialog_)
        selectedColourSettingDialog_->updateColourPaletteType(newValue);
}

void Halvex_SizingPanel::switchLanguage()
{
    const Ref<Halvex> root = toolTarget();
    const auto& texts = as<Halvex_Localization>(root->localization())->sizing.tooltips;
    // Skips tooltips that were never made, either because tooltips are off or because the settings
    // left out their button.
    const auto retext = [&](const Ref<App_ToolTip1>& toolTip, const TextPair& text) {
        if (toolTip)
            toolTip->setText(root->localized(text));
    };
    retext(decreaseButtonToolTip_, texts.decrease);
    retext(increaseButtonToolTip_, texts.increase);
    retext(changeColourButtonToolTip_, texts.changeColour);
    retext(extendSelectionButtonToolTip_, texts.extendSelection);
}

} // namespace velmora
