/*
 * Takes a press on one of the two size buttons through to a finished size step. requestStep()
 * drops presses that cannot be served, dims the settings dialog and runs the step, through the
 * status area if there is one. stepSize() then changes the zoom factor in the settings and undoes
 * the dimming. draw() has to run before any of this, as it fetches the settings and creates the
 * buttons; updateButtonAppearance() greys them by the same limits that requestStep() tests.
 */
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"

#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Localization.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/Triangle1.h"
#include "core/events/ButtonEvent.h"

namespace velmora {

namespace {

constexpr double BUTTON_WIDTH_SHARE = 0.8;
constexpr double BUTTON_HEIGHT_SHARE = 0.5;
constexpr double TRIANGLE_WIDTH_SHARE = 0.4;
constexpr double TRIANGLE_HEIGHT_SHARE = 0.3;
constexpr double TOOLTIP_RIGHT = 15;
constexpr double TOOLTIP_DOWN = 1.5;
constexpr double DISABLED_ALPHA = 0.4;
constexpr double DIMMED_DIALOG_ALPHA = 0.08;

} // namespace

DESCRIBE(Corvano_CurrencySizingPanel)
{
    info.property("toolTarget", &Corvano_CurrencySizingPanel::toolTarget, &Corvano_CurrencySizingPanel::setToolTarget);
}

void Corvano_CurrencySizingPanel::construct()
{
    Super::construct();
    setName("Corvano_CurrencySizingPanel_mc");
}

void Corvano_CurrencySizingPanel::draw()
{
    const Ref<Corvano> root = toolTarget_;
    if (!root)
        return;
    // Both fields are filled before the buttons are made, because addButton() derives its measures
    // from buttonSize_ and updateButtonAppearance() needs the settings.
    buttonSize_ = root->buttonSize();
    toolSettings_ = root->currencySettings();
    Super::draw();
    // The buttons are made on the first draw only. Later draws refresh their enabled look but
    // leave their size as it was.
    if (!decreaseButton_) {
        decreaseButton_ = addButton(false);
        increaseButton_ = addButton(true);
        // Decided once, together with the buttons. Without tooltips both pointers stay null, which
        // switchLanguage() allows for.
        if (root->showToolTips()) {
            const auto& tips = static_cast<const Corvano_Localization&>(*root->localization()).currencySizing.tooltips;
            const auto tipFor = [&](const Ref<App_ButtonFiring1>& button, const TextPair& text) {
                return App_ToolTip1::createToolTip(root,
                                                   {{"buttonTarget", button},
                                                    {"text", root->localized(text)},
                                                    {"offsetX", TOOLTIP_RIGHT},
                                                    {"offsetY", TOOLTIP_DOWN * buttonSize_}},
                                                   Align::Left, VAlign::Bottom);
            };
            decreaseButtonToolTip_ = tipFor(decreaseButton_, tips.decrease);
            increaseButtonToolTip_ = tipFor(increaseButton_, tips.increase);
        }
    }
    updateButtonAppearance();
}

Ref<App_ButtonFiring1> Corvano_CurrencySizingPanel::addButton(bool up)
{
    const Ref<Corvano> root = toolTarget_;
    // For a button size of 40 this gives a width of 32 and a height of 20, with a triangle of 12.8
    // by 6. The height is rounded down to a whole number: a size of 45 gives 22, not 22.5.
    const double width = BUTTON_WIDTH_SHARE * buttonSize_;
    const double height = std::floor(BUTTON_HEIGHT_SHARE * buttonSize_);
    const auto button = DisplayObject1::create<App_ButtonFiring1>(
        nullptr, {{"appTarget", root},
                  {"shapeCreatorClass", classOf<Rectangle1>()},
                  {"shapeInit", {{"drawWidth", width}, {"drawHeight", height}}},
                  {"showHighlight", false}});
    button->addIcon(classOf<Triangle1>(), TRIANGLE_WIDTH_SHARE * width, TRIANGLE_HEIGHT_SHARE * height,
                    {{"triangleDirection", up ? "up" : "down"}});
    addChildObject(button);
    // CLICK_FIRE repeats while the button is held, so the handlers must cope with a run of calls,
    // not just single clicks.
    if (up)
        button->addEventListener(ButtonEvent::CLICK_FIRE, this, &Corvano_CurrencySizingPanel::increaseSizeHandler);
    else
        button->addEventListener(ButtonEvent::CLICK_FIRE, this, &Corvano_CurrencySizingPanel::decreaseSizeHandler);
    return button;
}

void Corvano_CurrencySizingPanel::decreaseSizeHandler()
{
    requestStep(-1);
}

void Corvano_CurrencySizingPanel::increaseSizeHandler()
{
    requestStep(1);
}

void Corvano_CurrencySizingPanel::requestStep(int direction)
{
    const Ref<Corvano> root = toolTarget_;
    if (!root || !toolSettings_)
        return;
    const auto status = root->halvexStatusArea();
    // A visible status area means work is still under way. Presses that arrive meanwhile are
    // dropped, not queued, so holding a button does not pile up steps.
    if (status && status->visible())
        return;
    const auto& stepper = *toolSettings_->objectZoomFactorValue();
    // This test must stay ahead of the dimming below. Only stepSize() restores the dialog's alpha,
    // so a press that ended here after dimming would leave the dialog faint.
    if ((direction > 0 && stepper.value() >= stepper.maxValue()) ||
        (direction < 0 && stepper.value() <= stepper.minValue()))
        return;
    if (root->settingsDialog())
        root->settingsDialog()->setAlpha(DIMMED_DIALOG_ALPHA);
    const Callback<> step = direction > 0 ? Callback<>{this, &Corvano_CurrencySizingPanel::increaseSizeAfterWait}
                                          : Callback<>{this, &Corvano_CurrencySizingPanel::decreaseSizeAfterWait};
    // The status area receives the step as a callback, along with the root's threshold for
    // waiting; without a status area the step runs at once.
    if (status)
        status->showSelectively(step, root->thresholdForWait());
    else
        step();
}

void Corvano_CurrencySizingPanel::stepSize(int direction)
{
    // Relies on the root and the settings being present, which requestStep() has checked before it
    // passes the step on.
    const Ref<Corvano> root = toolTarget_;
    // Moves by exactly one from the factor found at this moment: a factor of 3 becomes 4 with
    // direction 1, or 2 with direction -1.
    toolSettings_->setCurrencyZoomFactor(toolSettings_->currencyZoomFactor() + direction);
    if (root->multiSelector())
        root->multiSelector()->showCopyButtonIfNeeded();
    if (root->settingsDialog())
        root->settingsDialog()->setAlpha(1);
    // The counterpart of showSelectively() in requestStep(); while the status area stays visible,
    // further presses are dropped.
    if (const auto status = root->halvexStatusArea())
        status->hideSelectively();
}

void Corvano_CurrencySizingPanel::updateButtonAppearance()
{
    // The two buttons are created together, so testing one answers for both.
    if (!decreaseButton_ || !toolSettings_)
        return;
    const auto& stepper = *toolSettings_->objectZoomFactorValue();
    const auto show = [](App_ButtonFiring1& button, bool enabled) {
        button.setButtonEnabled(enabled);
        button.setAlpha(enabled ? 1 : DISABLED_ALPHA);
        button.setButtonMode(enabled);
    };
    // Each button looks only at its own end of the range. In a range of 1 to 5, the value 1 greys
    // the decrease button and leaves the increase button active; if both ends were equal, both
    // would be grey.
    show(*decreaseButton_, stepper.value() > stepper.minValue());
    show(*increaseButton_, stepper.value() < stepper.maxValue());
}

void Corvano_CurrencySizingPanel::switchLanguage()
{
    const Ref<Corvano> root = toolTarget_;
    // One tooltip stands for the pair, as draw() makes both or neither.
    if (!root || !decreaseButtonToolTip_)
        return;
    const auto& tips = static_cast<const Corvano_Localization&>(*root->localization()).currencySizing.tooltips;
    decreaseButtonToolTip_->setText(root->localized(tips.decrease));
    increaseButtonToolTip_->setText(root->localized(tips.increase));
}

} // namespace velmora
