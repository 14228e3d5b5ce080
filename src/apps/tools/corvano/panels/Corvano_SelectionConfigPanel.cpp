/*
 * Runs the three top-left buttons and turns their clicks into changes of the settings. draw()
 * fetches the settings, creates the buttons once and registers the panel with the zoom stepper. A
 * change of labels or units goes through the status area where there is one: the click shows it
 * with the change as callback, and the change hides it when done. The highlight and the dots are
 * set by setButtonProperties() and updateLabelType(), not by the click handlers. The denomination
 * dialog is made on first use and then kept.
 */
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySettingsDialog.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Localization.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/images/money/Currency.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double COIN_SHARE_OF_BUTTON = 1.8;
constexpr double CHECK_BOX_SHARE = 0.3;
constexpr double DIALOG_INCHES = 2;
constexpr double DIALOG_INCHES_ON_DESKTOP = 4;
constexpr double DIALOG_HEIGHT_PER_WIDTH = 3;
constexpr double TOOLTIP_RISE = 1.5;

const Corvano_Localization& textsOf(const Corvano& root)
{
    // The cast is unchecked, so the root's localization must really be a Corvano_Localization.
    return static_cast<const Corvano_Localization&>(*root.localization());
}

/// The picture on the choice button: a quarter with a ticked box at its lower right.
Ref<Sprite> makeChoiceIcon(double buttonSize)
{
    const auto icon = make<Sprite>();
    // billWidth comes to 72 for a button size of 40. The coin's own width is read back below
    // instead of being assumed equal to it.
    const auto coin = DisplayObject1::create<Currency>(
        icon, {{"valueInCents", 25}, {"billWidth", std::floor(COIN_SHARE_OF_BUTTON * buttonSize)}});
    const double side = CHECK_BOX_SHARE * buttonSize;
    // The same corner serves both axes, which takes the coin to be as high as it is wide. For a
    // button size of 40 the box side is 12 and the corner lies 9.6 before the coin's width, so the
    // box reaches 2.4 beyond it.
    const double corner = coin->width() - side * 0.8;
    auto& pen = icon->graphics();
    pen.lineStyle(1, 0x333333);
    pen.beginFill(0xFFFFFF);
    pen.drawRect(corner, corner, side, side);
    pen.endFill();
    pen.lineStyle(2, 0x118811);
    // The tick's points are shares of the box side, so it scales with the box. For a side of 12
    // they lie at (2.4, 5.4), (5.4, 9) and (10.8, 1.2) from the corner.
    pen.moveTo(corner + side * 0.2, corner + side * 0.45);
    pen.lineTo(corner + side * 0.45, corner + side * 0.75);
    pen.lineTo(corner + side * 0.9, corner + side * 0.1);
    return icon;
}

} // namespace

DESCRIBE(Corvano_SelectionConfigPanel) {}

Ref<Corvano> Corvano_SelectionConfigPanel::currencyRoot() const
{
    return as<Corvano>(toolTarget());
}

void Corvano_SelectionConfigPanel::draw()
{
    const Ref<Corvano> root = currencyRoot();
    toolSettings_ = root ? root->currencySettings() : nullptr;
    // Set ahead of superDraw(), so that the base draws with the root's button size already in
    // place.
    if (root)
        setButtonSize(root->buttonSize());
    superDraw();
    // Without a root or settings the base part is still drawn, but the three buttons are neither
    // made nor updated.
    if (!root || !toolSettings_)
        return;
    if (!showLabelsButton_)
        createButtons();
    // Runs on every draw, not just the first, so a redraw brings the buttons back in line with the
    // settings.
    setButtonProperties(toolSettings_->showCurrencyLabels());
    toolSettings_->objectZoomFactorValue()->setSizingPanel(this);
}

void Corvano_SelectionConfigPanel::createButtons()
{
    const Ref<Corvano> root = currencyRoot();
    const auto& texts = textsOf(*root);
    showLabelsButton_ = App_Button1::createStandard(root, {{"labelText", "123"}});
    labelTypeToggleButton_ = App_Button1::createStandard(
        root, {{"labelText", "$/¢"}, {"useDots", true}, {"numberOfDots", 3}, {"dotToggleAlphaLimit", 1}});
    // Has no label text, because the picture added below takes its place.
    currencySettingsButton_ = App_Button1::createStandard(root);
    for (const Ref<App_Button1>& button : {showLabelsButton_, labelTypeToggleButton_, currencySettingsButton_})
        addChildObject(button);
    const Ref<Sprite> icon = makeChoiceIcon(root->buttonSize());
    currencySettingsButton_->addChild(icon);
    // Centres the picture by its drawn bounds, which need not start at zero. With a button of 40
    // and bounds from -1 with a width of 30, x becomes 5 + 1 = 6, and the picture's left edge
    // lands at 5. Leaving out face.x would shift it by that offset.
    const Rectangle face = icon->getBounds(icon.get());
    icon->setX((root->buttonSize() - face.width) / 2 - face.x);
    icon->setY((root->buttonSize() - face.height) / 2 - face.y);

    showLabelsButton_->addEventListener(MouseEvent::CLICK, this, &Corvano_SelectionConfigPanel::labelsOnRelease);
    labelTypeToggleButton_->addEventListener(MouseEvent::CLICK, this, &Corvano_SelectionConfigPanel::unitsOnRelease);
    labelTypeToggleButton_->addEventListener(MouseEvent::ROLL_OVER, this,
                                             &Corvano_SelectionConfigPanel::unitsOnRollOver);
    currencySettingsButton_->addEventListener(MouseEvent::CLICK, this,
                                              &Corvano_SelectionConfigPanel::currencyOnRelease);

    if (root->showToolTips()) {
        // Only a starting text: draw() calls setButtonProperties() right afterwards, which chooses
        // between the show and hide wording.
        showLabelsToolTip_ = addToolTip(showLabelsButton_, root->localized(texts.selectionConfig.tooltips.showLabels));
        labelTypeToolTip_ =
            addToolTip(labelTypeToggleButton_, root->localized(texts.selectionConfig.tooltips.changeUnits));
        currencySettingsToolTip_ =
            addToolTip(currencySettingsButton_, root->localized(texts.selectionConfig.tooltips.chooseCurrency));
    }
}

Ref<App_ToolTip1> Corvano_SelectionConfigPanel::addToolTip(const Ref<App_Button1>& button,
                                                           const std::string& text) const
{
    const Ref<Corvano> root = currencyRoot();
    // For a button size of 40 the offsets are 10 and 60.
    return App_ToolTip1::createToolTip(root,
                                       {{"buttonTarget", button},
                                        {"text", text},
                                        {"offsetX", root->buttonSize() / 4},
                                        {"offsetY", TOOLTIP_RISE * root->buttonSize()}},
                                       Align::Left, VAlign::Bottom);
}

// Labels

std::string Corvano_SelectionConfigPanel::labelsToolTipText() const
{
    const Ref<Corvano> root = currencyRoot();
    const auto& tips = textsOf(*root).selectionConfig.tooltips;
    // The text names what the next click will do, not the present state: while labels show, it
    // offers to hide them.
    return root->localized(toolSettings_->showCurrencyLabels() ? tips.hideLabels : tips.showLabels);
}

void Corvano_SelectionConfigPanel::setButtonProperties(bool labelsShown)
{
    // Nothing to update before the first draw has created the buttons. The first one answers for
    // all three, which are made together.
    if (!showLabelsButton_)
        return;
    showLabelsButton_->setShowHighlight(labelsShown);
    // Units mean nothing without labels, so the button is faded and takes no mouse input while
    // labels are hidden.
    labelTypeToggleButton_->setAlpha(labelsShown ? 1 : INERT_ALPHA);
    labelTypeToggleButton_->setMouseEnabled(labelsShown);
    labelTypeToggleButton_->setButtonMode(labelsShown);
    if (showLabelsToolTip_)
        showLabelsToolTip_->setText(labelsToolTipText());
    // The dot is set even while labels are hidden, so it is right when they come back.
    updateLabelType(toolSettings_->currencyLabelType());
}

void Corvano_SelectionConfigPanel::updateLabelType(CurrencyLabelType type)
{
    // The enumerator's number serves directly as dot index, so the three values must run from 0 to
    // 2 in the order of the dots.
    if (labelTypeToggleButton_)
        labelTypeToggleButton_->setCurrentDotIndex(static_cast<int>(type));
}

void Corvano_SelectionConfigPanel::labelsOnRelease()
{
    const Ref<Corvano> root = currencyRoot();
    const auto status = root->halvexStatusArea();
    // A second click during the wait is dropped; otherwise the labels would flip twice and end as
    // they began.
    if (status && status->visible())
        return;
    if (status)
        status->show({this, &Corvano_SelectionConfigPanel::flipLabels});
    else
        flipLabels();
}

void Corvano_SelectionConfigPanel::flipLabels()
{
    toolSettings_->setShowCurrencyLabels(!toolSettings_->showCurrencyLabels());
    if (showLabelsToolTip_) {
        // Fetched after the flip, since labelsToolTipText() reads the setting and must now offer
        // the opposite action.
        showLabelsToolTip_->setText(labelsToolTipText());
        showLabelsToolTip_->setVisible(false);
    }
    if (const auto status = currencyRoot()->halvexStatusArea())
        status->hide();
}

// Units

void Corvano_SelectionConfigPanel::unitsOnRelease()
{
    // Backs up the disabled mouse input of setButtonProperties(): hidden labels have no units to
    // step.
    if (!toolSettings_->showCurrencyLabels())
        return;
    const auto status = currencyRoot()->halvexStatusArea();
    if (status && status->visible())
        return;
    if (status)
        status->show({this, &Corvano_SelectionConfigPanel::stepUnits});
    else
        stepUnits();
}

void Corvano_SelectionConfigPanel::stepUnits()
{
    // Indexed by the present units, each entry being the units that follow: index 0 leads to
    // Dollars, 1 to Cents and 2 to Mixed. Another kind of units would need an entry here, a
    // tooltip in unitsOnRollOver() and a further dot.
    static constexpr std::array NEXT{CurrencyLabelType::Dollars, CurrencyLabelType::Cents, CurrencyLabelType::Mixed};
    toolSettings_->setCurrencyLabelType(NEXT[static_cast<std::size_t>(toolSettings_->currencyLabelType())]);
    if (const auto status = currencyRoot()->halvexStatusArea())
        status->hide();
}

void Corvano_SelectionConfigPanel::unitsOnRollOver()
{
    if (!labelTypeToolTip_)
        return;
    const Ref<Corvano> root = currencyRoot();
    const auto& tips = textsOf(*root).selectionConfig.tooltips;
    // With labels hidden a click changes nothing, so the tooltip keeps to the general wording.
    if (!toolSettings_->showCurrencyLabels()) {
        labelTypeToolTip_->setText(root->localized(tips.changeUnits));
        return;
    }
    // Must keep the order of NEXT in stepUnits(), so that the tooltip announces the units the next
    // click will bring.
    const std::array<const TextPair*, 3> next{&tips.changeUnitsDollars, &tips.changeUnitsCents, &tips.changeUnitsMixed};
    labelTypeToolTip_->setText(root->localized(*next[static_cast<std::size_t>(toolSettings_->currencyLabelType())]));
}

// Choice of denominations

void Corvano_SelectionConfigPanel::currencyOnRelease()
{
    const Ref<Corvano> root = currencyRoot();
    // Built at the first click and kept. Reuse works because the dialog's show() reads language,
    // units and ticks afresh. The area asked for is 2 by 6, or 4 by 12 on a desktop.
    if (!currencySettingsDialog_) {
        currencySettingsDialog_ =
            DisplayObject1::create<Corvano_CurrencySettingsDialog>(nullptr, {{"appTarget", root}});
        const double inches = root->isDesktop() ? DIALOG_INCHES_ON_DESKTOP : DIALOG_INCHES;
        root->addToDialogArea(currencySettingsDialog_, DialogAlign::Right, DialogVAlign::Top, inches,
                              DIALOG_HEIGHT_PER_WIDTH * inches, true);
    }
    currencySettingsDialog_->show();
}

// Language

void Corvano_SelectionConfigPanel::switchLanguage()
{
    const Ref<Corvano> root = currencyRoot();
    // Before the first draw there is nothing to translate; the tooltips are later created in the
    // language of that moment.
    if (!root || !showLabelsButton_)
        return;
    const auto& tips = textsOf(*root).selectionConfig.tooltips;
    if (showLabelsToolTip_)
        showLabelsToolTip_->setText(labelsToolTipText());
    // The general wording is enough here, as unitsOnRollOver() puts in the precise text when the
    // pointer next enters the button.
    if (labelTypeToolTip_)
        labelTypeToolTip_->setText(root->localized(tips.changeUnits));
    if (currencySettingsToolTip_)
        currencySettingsToolTip_->setText(root->localized(tips.chooseCurrency));
}

} // namespace velmora
