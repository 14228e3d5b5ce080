#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_DialogBox1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/root/App_WindowClosing.h"
#include "core/events/DialogEvent.h"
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
    const std::string name = std::exchange(invokedDocumentWaitsForStart_, false)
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
    // The later request wins: a close that the lesson's question or its save holds up is given up for the document.
    if (windowClosing_)
        windowClosing_->giveUpForADocument();
    return true;
}

void App::invokeHandler(InvokeEvent& event)
{
    if (!takeFirstDocument(event.arguments))
        return;
    if (isStartingUp()) {
        // The first screen would replace it; `checkOpenFilePath` opens the latest one as soon as that screen is ready.
        invokedDocumentWaitsForStart_ = true;
        return;
    }
    proceedWithInvocation();
}

bool App::takeOverTheQuestion()
{
    // Its answer would otherwise go to the earlier document, or be lost under the shields until the waits are over.
    if (!appHistory_ || !appHistory_->xmlUtil()->isAskingBeforeOpening())
        return false;
    invokedDocumentStep_.cancel();
    stopWaitingForTheLesson();
    loadInvokedFile();
    return true;
}

void App::proceedWithInvocation()
{
    showBusyUnlessDocumentsAreHeldBack();
    if (takeOverTheQuestion())
        return;
    // A chain of waits that is running loads the address noted last; a second chain would ask a second question,
    // and the first answer would be lost to it.
    if (documentIsOnItsWay())
        return;
    windowWaitCounter_ = 0;
    invokedDocumentStep_ = delayedCall(HAND_OVER_WAIT, this, &App::loadWhenShown);
}

void App::onDragEnter(NativeDragEvent& event)
{
    if (!event.files.empty())
        event.acceptDragDrop(this);
}

void App::onDragDrop(NativeDragEvent& event)
{
    if (!statusArea_ || !takeFirstDocument(event.files) || takeOverTheQuestion() || documentIsOnItsWay())
        return;
    windowWaitCounter_ = 0;
    loadWhenShown();
}

void App::loadWhenShown()
{
    showBusyUnlessDocumentsAreHeldBack();
    const Ref<NativeWindow> window = stage()->nativeWindow();
    // Only a window that is still on its way back from the task bar is waited for: one that shows, at whatever
    // size, takes the document as soon as a maximized one does.
    if (window && window->displayState() == DisplayState::minimized && windowWaitCounter_ < MOST_WINDOW_CHECKS) {
        ++windowWaitCounter_;
        invokedDocumentStep_ = delayedCall(WINDOW_CHECK_INTERVAL, this, &App::loadWhenShown);
    } else {
        invokedDocumentStep_ = delayedCall(WAIT_BEFORE_LOAD, this, &App::loadInvokedFile);
    }
}

void App::loadInvokedFile()
{
    // Its question would stand over the lesson's own, or its lesson come under a dialog that acts on the lesson
    // before it; so it asks once the save is written or dropped and the lesson's questions are answered.
    if (documentsAreHeldBack()) {
        waitForTheLesson();
        return;
    }
    stopWaitingForTheLesson();
    shieldsUp();
    loadDocument(fileInvoked_);
}

bool App::documentsAreHeldBack() const
{
    if (appHistory_ && appHistory_->documentSave()->isUnderway())
        return true;
    return std::ranges::any_of(DialogBox1::modalQuestionsOn(*stage()), [](const Ref<DisplayObject>& question) {
        const Ref<DialogBox1> dialog = as<DialogBox1>(question);
        return !dialog || dialog->holdsBackDocuments();
    });
}

bool App::documentIsOnItsWay() const
{
    return invokedDocumentStep_.pending() || documentWaitsForTheLesson_;
}

void App::waitForTheLesson()
{
    documentWaitsForTheLesson_ = true;
    if (appHistory_)
        appHistory_->documentSave()->addEventListener(SavePhaseEvent::PHASE_CHANGE, this, &App::lessonMayBeFree);
    for (const Ref<DisplayObject>& question : DialogBox1::modalQuestionsOn(*stage())) {
        if (const Ref<DialogBox1> dialog = as<DialogBox1>(question)) {
            dialog->addEventListener(DialogEvent::DIALOG_CLOSE, this, &App::lessonMayBeFree);
            documentHeldBackBy_.push_back(dialog);
        }
    }
}

/// Looked at in a turn of its own, so that whatever the answer or the end of the save brings up has come.
void App::lessonMayBeFree()
{
    if (documentWaitsForTheLesson_ && !invokedDocumentStep_.pending())
        invokedDocumentStep_ = delayedCall(0ms, this, &App::loadInvokedFile);
}

void App::stopWaitingForTheLesson()
{
    documentWaitsForTheLesson_ = false;
    if (appHistory_)
        appHistory_->documentSave()->removeEventListener(SavePhaseEvent::PHASE_CHANGE, this, &App::lessonMayBeFree);
    for (const Weak<DialogBox1>& held : std::exchange(documentHeldBackBy_, {})) {
        if (const Ref<DialogBox1> dialog = held.lock())
            dialog->removeEventListener(DialogEvent::DIALOG_CLOSE, this, &App::lessonMayBeFree);
    }
}

void App::showBusyWithShields()
{
    statusArea_->setTriggerShields(true);
    statusArea_->show();
}

void App::showBusyUnlessDocumentsAreHeldBack()
{
    // The shields would keep the pointer from the dialog that the user is answering, and a second showing would
    // lower those of a named file that waits for its text.
    if (!documentsAreHeldBack())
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
