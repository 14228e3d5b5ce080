/*
 * Puts the settings, information and reset buttons on the bar and carries out a reset. The first
 * draw makes the buttons and their tooltips; the settings dialog waits for the first click and is
 * then kept. A click on reset asks first and reaches resetConfirmed through the warning dialog,
 * while manualReset goes there directly. On the desktop each draw also schedules manualReset,
 * which repeats through resetLater while the bar lies outside the width of the stage.
 */
#include "apps/appKit/panels/App_ButtonBarPanel.h"

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/icons/GearsIcon1.h"
#include "core/display/icons/ResetIcon1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr Milliseconds RESET_DELAY = 100ms;
constexpr double SETTINGS_INCHES = 4;
// The constant is a double, so this is about 5.33 and not cut down to 5.
constexpr double DESKTOP_SETTINGS_INCHES = SETTINGS_INCHES * 4 / 3;

} // namespace

DESCRIBE(App_ButtonBarPanel) {}

void App_ButtonBarPanel::construct()
{
    Super::construct();
    setAlign(Align::Right);
    setName("app_ButtonBarPanel_mc");
}

void App_ButtonBarPanel::draw()
{
    Super::draw();
    if (!settingsButton_)
        addButtons();
    if (appTarget()->isDesktop())
        resetLater();
}

void App_ButtonBarPanel::addButtons()
{
    settingsButton_ = makeButton();
    // The colours come from the scheme passed in, so the gears match the button's text and their
    // centre matches its lower fill. An icon size of 40 gives an inner radius of 7, rounded from
    // 6.67.
    settingsButton_->addIcon(classOf<GearsIcon1>(), [&](const ColourScheme1& scheme) {
        return Bag{{"drawWidth", iconSize()},
                   {"drawHeight", iconSize()},
                   {"fillColour", scheme.textColour()},
                   {"innerCircleRadius", round(iconSize() / 6)},
                   {"innerCircleFillColour", scheme.fillColourBottom()}};
    });
    infoButton_ = makeButton(
        {{"labelText", "i"},
         {"labelInit", {{"textFormatInit", {{"font", "TimesBoldItalic"}, {"italic", true}, {"bold", true}}}}}});
    resetButton_ = makeButton();
    resetButton_->addIcon(classOf<ResetIcon1>(), iconSize(), iconSize());

    for (const Ref<App_Button1>& button : {settingsButton_, infoButton_, resetButton_})
        addChildObject(button);
    settingsButton_->addEventListener(MouseEvent::CLICK, this, &App_ButtonBarPanel::settingsOnRelease);
    infoButton_->addEventListener(MouseEvent::CLICK, this, &App_ButtonBarPanel::infoOnRelease);
    resetButton_->addEventListener(MouseEvent::CLICK, this, &App_ButtonBarPanel::resetOnRelease);
    if (appTarget()->showToolTips())
        setupLanguage();
}

void App_ButtonBarPanel::setupLanguage()
{
    const auto toolTipOn = [&](const Ref<App_Button1>& button, double offsetX) {
        return App_ToolTip1::createToolTip(appTarget(), {{"buttonTarget", button}, {"offsetX", offsetX}}, Align::Right);
    };
    // The tooltips are made without a text, which switchLanguage supplies at the end. The buttons
    // must exist by now, because each tooltip takes its button as target.
    resetButtonToolTip_ = toolTipOn(resetButton_, 0);
    infoButtonToolTip_ = toolTipOn(infoButton_, 0);
    settingsButtonToolTip_ = toolTipOn(settingsButton_, -buttonSize() / 4);
    switchLanguage();
}

void App_ButtonBarPanel::switchLanguage()
{
    setToolTipText(resetButtonToolTip_, texts().buttonBar.reset);
    setToolTipText(infoButtonToolTip_, texts().buttonBar.information);
    setToolTipText(settingsButtonToolTip_, texts().buttonBar.settings);
}

void App_ButtonBarPanel::settingsOnRelease()
{
    if (!appSettingsDialog_)
        appSettingsDialog_ = addAppSettingsDialog();
    appSettingsDialog_->show();
}

Ref<App_SettingsDialog> App_ButtonBarPanel::addAppSettingsDialog()
{
    const Ref<App> app = appTarget();
    const auto dialog = DisplayObject1::create<App_SettingsDialog>(nullptr, {{"appTarget", app}});
    app->addToDialogArea(dialog, DialogAlign::Right, DialogVAlign::Top,
                         app->isDesktop() ? DESKTOP_SETTINGS_INCHES : SETTINGS_INCHES);
    return dialog;
}

void App_ButtonBarPanel::infoOnRelease()
{
    appTarget()->showInfoDialog();
}

void App_ButtonBarPanel::resetOnRelease()
{
    // Labels and handlers are matched by position: OK goes with resetConfirmed, Cancel with
    // resetCancelled, which does nothing. Change both lists together.
    appTarget()->showWarningDialog(
        localized(texts().buttonBar.resetWarning), {localized(texts().dialog.ok), localized(texts().dialog.cancel)},
        {{this, &App_ButtonBarPanel::resetConfirmed}, {this, &App_ButtonBarPanel::resetCancelled}});
}

void App_ButtonBarPanel::resetConfirmed()
{
    const Ref<App> app = appTarget();
    app->resetAnnotation();
    App_Element::resetElementsArray();
    app->orderLayers();
    app->appSettings()->restoreDefaults();
    // Comes after restoreDefaults so that this value is the one that stands.
    app->appSettings()->setImageStep(-1);
    if (app->imageLayer())
        PictureCalls::clearEverything(*app);
    // The picture layer and both dialogs are optional, so each is tested before use. The settings
    // dialog hears of the reset last, once the defaults are back.
    if (app->compactCopyControlsDialog()) {
        app->compactCopyControlsDialog()->close();
        app->multiSelector()->setUseCompactCopyControlsDialog(false);
    }
    if (app->settingsDialog())
        app->settingsDialog()->resetConfirmed();
}

void App_ButtonBarPanel::manualReset(bool repeatUntilOrganized)
{
    resetConfirmed();
    // Only the horizontal position counts, and there is no limit on the tries. On a stage 1024
    // wide, a bar at 1100 is reset again after 100 ms, while one at 1024 ends the repetition.
    if (repeatUntilOrganized && (x() < 0 || x() > Stage::current()->stageWidth()))
        resetLater();
}

void App_ButtonBarPanel::resetLater()
{
    delayedCall(RESET_DELAY, this, [this] { manualReset(); });
}

} // namespace velmora
