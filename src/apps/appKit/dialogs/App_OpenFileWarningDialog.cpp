/*
 * Supplies the title, the text and the two labels of an open-file question, and ties the status
 * area's indicator to its cancelling answers. The base class builds the buttons and calls the
 * chosen function; the overrides here hide the indicator after that.
 */
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"

#include "apps/appKit/App.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/text/TextField1.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

// Indexes both the labels set in `draw` and the functions that the caller supplies, so the
// cancelling function has to come second.
constexpr std::size_t CANCEL_BUTTON = 1;

} // namespace

DESCRIBE(App_OpenFileWarningDialog) {}

void App_OpenFileWarningDialog::construct()
{
    Super::construct();
    setDrawWidth(370);
    setDrawHeight(150);
    setName("App_OpenFileWarningDialog_" + fixedText(getTimer(), 0));
}

void App_OpenFileWarningDialog::draw()
{
    // Set before the base draws, because its drawing makes one button for each label.
    setLabelArray({localized(texts().file.open), localized(texts().dialog.loadWindowSizeCancel)});
    Super::draw();
}

void App_OpenFileWarningDialog::makeTitle()
{
    setTitle(localized(texts().dialog.confirmOpen));
}

void App_OpenFileWarningDialog::makeMessage()
{
    Super::makeMessage();
    messageTextField()->setHtmlText(localized(texts().dialog.loseWork));
}

void App_OpenFileWarningDialog::clickHandler(MouseEvent& click)
{
    // Goes first, because it records the index that the next line tests.
    Super::clickHandler(click);
    if (buttonIndexClicked() == CANCEL_BUTTON)
        hideBusyIndicator();
}

void App_OpenFileWarningDialog::onClicked(MouseEvent& event)
{
    Super::onClicked(event);
    hideBusyIndicator();
}

void App_OpenFileWarningDialog::dispatchDialogEvent(bool isVisible, DialogReason reason)
{
    // This reason does not come from a button click, so the cancelling function is called here.
    if (reason == DialogReason::CloseEsc) {
        callFunction(CANCEL_BUTTON);
        hideBusyIndicator();
    }
    Super::dispatchDialogEvent(isVisible, reason);
}

void App_OpenFileWarningDialog::hideBusyIndicator()
{
    if (const Ref<App_StatusArea> indicator = appTarget()->statusArea())
        indicator->hide();
}

} // namespace velmora
