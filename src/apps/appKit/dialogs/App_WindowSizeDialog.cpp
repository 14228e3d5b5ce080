/*
 * Shows a warning in the language of the app or, failing that, of the object given to
 * setLocTarget(). draw() settles the mobile flag and the language first and gives up with a
 * warning if there is no language. show() depends on that flag and redraws when the language
 * differs from the one last drawn.
 */
#include "apps/appKit/dialogs/App_WindowSizeDialog.h"

#include "apps/appKit/App.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/text/TextField1.h"
#include "core/utils/SystemUtil.h"

namespace velmora {

namespace {

constexpr double MESSAGE_LEFT = 20;

} // namespace

DESCRIBE(App_WindowSizeDialog)
{
    info.field("locTarget", &App_WindowSizeDialog::locTarget_);
}

void App_WindowSizeDialog::construct()
{
    Super::construct();
    setDrawWidth(310);
    setDrawHeight(115);
}

std::optional<int> App_WindowSizeDialog::language() const
{
    // An app without settings falls through to locTarget_; with neither, the empty result makes
    // draw() stop before it indexes the texts.
    if (appTarget() && appTarget()->appSettings())
        return appTarget()->localizationIndex();
    if (locTarget_)
        return locTarget_->get("localizationIndex").toInt();
    return std::nullopt;
}

void App_WindowSizeDialog::draw()
{
    const Ref<App> app = appTarget();
    onMobile_ = app ? app->onMobile() : SystemUtil::isMobile();
    const std::optional<int> index = language();
    if (!index)
        return warn("the window-size dialog has no language to be drawn in");

    const Ref<App_Localization> localization = app ? app->localization() : make<App_Localization>();
    setTitle(localization->dialog.warning[*index]);
    // The field below is made anew, so the former one has to leave the display or two messages
    // would overlap.
    if (message_)
        message_->removeFromParent();
    setLoadingMessage(localization->dialog.loading[*index]);
    Super::draw();
    if (!dispatchReady())
        message_ = DisplayObject1::create<TextField1>(contentArea(),
                                                      {{"x", MESSAGE_LEFT},
                                                       {"y", margin()},
                                                       {"multiline", true},
                                                       {"border", false},
                                                       {"selectable", false},
                                                       {"text", localization->dialog.windowSizeWarning[*index]}});
    lastLocIndex_ = index;
}

void App_WindowSizeDialog::show()
{
    // onMobile_ starts out true, so a dialog that was not drawn yet stays hidden too.
    if (onMobile_)
        return setVisible(false);
    if (lastLocIndex_ != language())
        draw();
    Super::show();
}

} // namespace velmora
