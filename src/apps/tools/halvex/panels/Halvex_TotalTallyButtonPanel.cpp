/*
 * Shows a button that opens the count of the workspace's objects. The button is built on the first
 * drawing, and the dialog on the first press; both are then kept, so later presses recount and
 * show the same dialog. A reset only closes it. The button size, the tooltip setting and the
 * dialog's class come from the root and its settings, so `toolTarget` must be set before drawing.
 */
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "core/events/ButtonEvent.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace velmora {

namespace {

/// The largest the count dialog is shown, in inches across, and on the desktop.
constexpr double MAX_WIDTH_INCHES = 3;
constexpr double MAX_WIDTH_INCHES_ON_DESKTOP = 3.75;
/// Neither side of the dialog takes more than this share of the stage.
constexpr double STAGE_SHARE = 0.4;
constexpr double HEIGHT_PER_WIDTH = 1.5;

} // namespace

DESCRIBE(Halvex_TotalTallyButtonPanel)
{
    info.property("toolTarget", &Halvex_TotalTallyButtonPanel::toolTarget,
                  &Halvex_TotalTallyButtonPanel::setToolTarget);
    info.property("buttonSize", &Halvex_TotalTallyButtonPanel::buttonSize,
                  &Halvex_TotalTallyButtonPanel::setButtonSize);
}

void Halvex_TotalTallyButtonPanel::construct()
{
    Super::construct();
    setCapScaleFactorOnMobile(true);
}

void Halvex_TotalTallyButtonPanel::draw()
{
    // Read before the button is made, which takes its width, its height and its tooltip offsets
    // from it. It replaces a size set through the property.
    buttonSize_ = toolTarget()->buttonSize();
    Super::draw();
    // Drawing may happen again, and this check keeps a second button and a second listener from
    // being added.
    if (!totalTallyButton_)
        createTotalTallyButton();
}

void Halvex_TotalTallyButtonPanel::createTotalTallyButton()
{
    const Ref<Halvex> root = toolTarget();
    totalTallyButton_ =
        App_Button1::createStandard(root, {{"shapeInit", {{"drawWidth", buttonSize_}, {"drawHeight", buttonSize_}}},
                                           {"showHighlight", false},
                                           {"labelText", "#"}});
    totalTallyButton_->addEventListener(ButtonEvent::CLICK_END, this, [this] { displayCountDialog(); });
    addChildObject(totalTallyButton_);
    // Without tooltips the field stays empty, which `switchLanguage` checks for.
    if (!root->showToolTips())
        return;
    const auto& texts = as<Halvex_Localization>(root->localization())->total.tooltips;
    buttonToolTip_ = App_ToolTip1::createToolTip(root,
                                                 {{"buttonTarget", totalTallyButton_},
                                                  {"text", root->localized(texts.objectCount)},
                                                  {"offsetX", buttonSize_ / 4},
                                                  {"offsetY", -buttonSize_}},
                                                 Align::Left, VAlign::Top);
}

void Halvex_TotalTallyButtonPanel::displayCountDialog(Event*)
{
    if (!countDialog_) {
        // The first press ends after making and placing the dialog; the recount and `show` below
        // serve the presses after it.
        countDialog_ = addCountDialog();
        return;
    }
    // The kept dialog may hold an old count, so it is refreshed before it is shown. The setting
    // for zero amounts is read anew each time too.
    countDialog_->createCount(toolTarget()->toolSettings()->showZeroAmounts());
    countDialog_->show();
}

Ref<Halvex_CountDialog> Halvex_TotalTallyButtonPanel::addCountDialog()
{
    const Ref<Halvex> root = toolTarget();
    const Halvex_Settings& settings = *root->toolSettings();
    const auto dialog = DisplayObject1::create<Halvex_CountDialog>(
        settings.countDialogClass(), nullptr,
        {{"toolTarget", root}, {"appTarget", root}, {"allowTitleMove", settings.allowCountDialogTitleMove()}});
    const double inch = root->inchesToPixels(1);
    const double widest = root->isDesktop() ? MAX_WIDTH_INCHES_ON_DESKTOP : MAX_WIDTH_INCHES;
    const Ref<Stage> stage = root->stage();
    // Both limits are in inches, so the stage size is divided by the pixels per inch. On a desktop
    // stage of 1000 by 800 pixels at 100 per inch, the width is the smaller of 4 and 3.75, so
    // 3.75, and the height the smaller of 3.2 and 5.625, so 3.2.
    const double maxWidth = std::min(STAGE_SHARE * stage->stageWidth() / inch, widest);
    const double maxHeight = std::min(STAGE_SHARE * stage->stageHeight() / inch, HEIGHT_PER_WIDTH * widest);
    root->addToDialogArea(dialog, DialogAlign::WindowLeft, DialogVAlign::Bottom, maxWidth, maxHeight, true);
    return dialog;
}

void Halvex_TotalTallyButtonPanel::switchLanguage()
{
    if (!buttonToolTip_)
        return;
    const Ref<Halvex> root = toolTarget();
    buttonToolTip_->setText(root->localized(as<Halvex_Localization>(root->localization())->total.tooltips.objectCount));
}

void Halvex_TotalTallyButtonPanel::resetConfirmed()
{
    // Nothing to close until the button has been pressed once. The reference is kept, so the next
    // press recounts and shows the same dialog.
    if (countDialog_)
        countDialog_->close();
}

} // namespace velmora
