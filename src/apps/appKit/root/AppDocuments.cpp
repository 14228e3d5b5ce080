#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_DialogBox1.h"
#include "apps/appKit/dialogs/App_OpenFileWarningDialog.h"
#include "apps/appKit/dialogs/App_WindowSizeDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "core/utils/WindowUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/NativeDragEvent.h"
#include "platform/files/File.h"
#include "platform/window/NativeApplication.h"
#include "platform/window/NativeWindow.h"

// Documents that come from outside: named at the start, handed over by the system or dropped on the window.

namespace velmora {

namespace {

constexpr const char* NO_START_DOCUMENT = "na";
constexpr Milliseconds HAND_OVER_WAIT = 2s;
constexpr Milliseconds WINDOW_CHECK_INTERVAL = 1100ms;
constexpr int MOST_WINDOW_CHECKS = 4;
constexpr Milliseconds WAIT_BEFORE_LOAD = 2s;
/// How often a handed-over document looks again whether the lesson is done with its save or its question.
constexpr Milliseconds LESSON_CHECK_INTERVAL = 100ms;

/// An address stays as it is and a path becomes one; empty for what can be neither.
std::string addressOf(const std::string& name)
{
    if (name.empty() || name.find('\0') != name.npos)
        return {};
    return name.find("://") != name.npos ? name : File(name).url();
}

} // namespace

void App::setBuildingForFirstTime(bool building)
{
    buildingForFirstTime_ = building;
    openStartDocumentWhenReady();
}

void App::openStartDocumentWhenReady()
{
    if (!filePathFromURL_.empty())
        return;
    // In a turn of its own, so that the step that ends the start-up is over.
    delayedCall(0ms, this, [this] {
        if (!buildingForFirstTime_ && !areShieldsUp())
            checkOpenFilePath();
    });
}

void App::checkOpenFilePath()
{
    // During the start-up the document would be opened, and its history then wiped by the start-up's own first
    // entry; `openStartDocumentWhenReady` reads it once the start-up is over.
    if (!filePathFromURL_.empty() || isStartingUp())
        return;
    // A document handed over during the start-up came later than the start parameter, which names the launch's own
    // document if it has one; so it is the one to open.
    const std::string name = std::exchange(handOverWaitsForStart_, false)
                                 ? fileInvoked_
                                 : NativeApplication::instance()->startParameters()["openFilePath"].text();
    if (name == NO_START_DOCUMENT || addressOf(name).empty()) {
        filePathFromURL_ = NO_START_DOCUMENT;
        return;
    }
    filePathFromURL_ = addressOf(name);
    if (openingDialog_)
        openingDialog_->close();
    loadFromOpenFilePath();
}

void App::loadFromOpenFilePath()
{
    // Another first entry would wipe the history and the pictures for the sake of a load that may fail.
    if (!appHistory_->currentEntry())
        addToHistory(App_History::INITIAL_STATE);
    showBusyWithShields();
    loadDocument(filePathFromURL_);
}

void App::listenForDocuments()
{
    NativeApplication::instance()->addEventListener(InvokeEvent::INVOKE, this, &App::invokeHandler);
    addEventListener(NativeDragEvent::NATIVE_DRAG_ENTER, this, &App::onDragEnter);
    addEventListener(NativeDragEvent::NATIVE_DRAG_DROP, this, &App::onDragDrop);
}

bool App::isStartingUp() const
{
    return buildingForFirstTime_ || !appHistory_ || !statusArea_;
}

bool App::takeFirstDocument(const std::vector<std::string>& names)
{
    const std::string address = names.empty() ? "" : addressOf(names.front());
    if (address.empty())
        return false;
    WindowUtil::showIfMinimized(stage()->nativeWindow());
    fileInvoked_ = address;
    return true;
}

void App::invokeHandler(InvokeEvent& event)
{
    if (!takeFirstDocument(event.arguments))
        return;
    if (isStartingUp()) {
        // The first screen would replace it; `checkOpenFilePath` opens the latest one as soon as that screen is ready.
        handOverWaitsForStart_ = true;
        return;
    }
    proceedWithInvocation();
}

bool App::takeOverTheQuestion()
{
    // Its answer would otherwise go to the earlier document, or be lost under the shields until the waits are over.
    if (!appHistory_ || !appHistory_->xmlUtil()->isAskingBeforeOpening())
        return false;
    handOverStep_.cancel();
    loadInvokedFile();
    return true;
}

void App::proceedWithInvocation()
{
    showBusyUnlessTheLessonIsBusy();
    if (takeOverTheQuestion())
        return;
    // A chain of waits that is running loads the address noted last; a second chain would ask a second question,
    // and the first answer would be lost to it.
    if (handOverStep_.pending())
        return;
    windowWaitCounter_ = 0;
    handOverStep_ = delayedCall(HAND_OVER_WAIT, this, &App::loadWhenShown);
}

void App::onDragEnter(NativeDragEvent& event)
{
    if (!event.files.empty())
        event.acceptDragDrop(this);
}

void App::onDragDrop(NativeDragEvent& event)
{
    if (!statusArea_ || !takeFirstDocument(event.files) || takeOverTheQuestion() || handOverStep_.pending())
        return;
    windowWaitCounter_ = 0;
    loadWhenShown();
}

void App::loadWhenShown()
{
    showBusyUnlessTheLessonIsBusy();
    const Ref<NativeWindow> window = stage()->nativeWindow();
    // Only a window that is still on its way back from the task bar is waited for: one that shows, at whatever
    // size, takes the document as soon as a maximized one does.
    if (window && window->displayState() == DisplayState::minimized && windowWaitCounter_ < MOST_WINDOW_CHECKS) {
        ++windowWaitCounter_;
        handOverStep_ = delayedCall(WINDOW_CHECK_INTERVAL, this, &App::loadWhenShown);
    } else {
        handOverStep_ = delayedCall(WAIT_BEFORE_LOAD, this, &App::loadInvokedFile);
    }
}

void App::loadInvokedFile()
{
    // Its question would stand over the lesson's own, or its lesson come under a dialog that acts on the lesson
    // before it; so it asks once the save is written or dropped and the lesson's questions are answered.
    if (isLessonBusy()) {
        handOverStep_ = delayedCall(LESSON_CHECK_INTERVAL, this, &App::loadInvokedFile);
        return;
    }
    shieldsUp();
    loadDocument(fileInvoked_);
}

bool App::isLessonBusy() const
{
    if (appHistory_ && appHistory_->isWritingDocument())
        return true;
    // The question before the work is lost is taken over; the opening dialog, the settings and the information
    // close for the document, as for any that is opened, so its question may stand over them; and the window's size
    // is no matter of the lesson.
    const auto isLessons = [this](const Ref<DisplayObject>& question) {
        return question != openingDialog() && question != settingsDialog() && question != infoDialog() &&
               question != appWindowSizeDialog_ && !is<App_OpenFileWarningDialog>(question);
    };
    return std::ranges::any_of(DialogBox1::modalQuestionsOn(*stage()), isLessons);
}

void App::showBusyWithShields()
{
    statusArea_->setTriggerShields(true);
    statusArea_->show();
}

void App::showBusyUnlessTheLessonIsBusy()
{
    // The shields would keep the pointer from the dialog that the user is answering, and a second showing would
    // lower those of a named file that waits for its text.
    if (!isLessonBusy())
        showBusyWithShields();
}

void App::loadDocument(const std::string& address)
{
    appHistory_->setDoImport(false);
    appHistory_->xmlUtil()->loadXMLFromURL(address, {this, &App::loadHandler},
                                           {appHistory_, &App_History::errorHandler});
}

void App::loadHandler(const XML& document)
{
    if (isOpeningDialogShown()) {
        // Closing it slides the drawer out, and the end of that slide would record a first entry, which wipes the
        // history that the document brings.
        setLoadInProgressFromOpeningDialog(true);
        openingDialog_->close();
    }
    appHistory_->checkWindowSize(document);
    if (!statusArea_->functionOnHide())
        statusArea_->hide();
}

} // namespace velmora
