#include "apps/appKit/root/App_WindowClosing.h"

#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/DocumentSave.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/DisplayObject1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"
#include "platform/window/NativeWindow.h"

namespace velmora {

namespace {

/// The answers in the order of the desktop's own questions: the one that loses the work furthest from the one that
/// keeps it, which Enter chooses.
enum Answer : std::size_t { DONT_SAVE, CANCEL, SAVE };

/// Wide enough for the answers of either language in one row, before the question is fitted to the stage.
constexpr double QUESTION_WIDTH = 620;
constexpr double QUESTION_HEIGHT = 170;

} // namespace

void App_WindowClosing::listen(const Ref<NativeWindow>& window)
{
    window_ = window;
    window->addEventListener(WindowCloseEvent::CLOSING, this, &App_WindowClosing::closing);
}

void App_WindowClosing::closing(WindowCloseEvent& request)
{
    const Ref<App> app = app_;
    const Ref<App_History> history = app ? app->appHistory() : nullptr;
    if (!history)
        return;
    const Ref<DocumentSave> save = history->documentSave();
    // Every close that waits for a save begins here.
    save->addEventListener(SavePhaseEvent::PHASE_CHANGE, this, &App_WindowClosing::savePhaseChanged);
    if (request.cause == CloseCause::sessionEnd) {
        // Nothing is asked of a user who is leaving; a file they named is finished first.
        if (save->isWriting()) {
            request.preventDefault();
            closeOnceWritten(CloseCause::sessionEnd);
        }
        return;
    }
    givenUp_ = false;
    if (const Ref<App_WarningDialog> asking = shownQuestion()) {
        request.preventDefault();
        asking->show();
        return;
    }
    if (save->isWriting()) {
        request.preventDefault();
        closeOnceWritten(CloseCause::user);
        return;
    }
    if (!history->hasUnsavedWork())
        return;
    request.preventDefault();
    ask();
}

Ref<App_WarningDialog> App_WindowClosing::shownQuestion() const
{
    for (const auto& [language, question] : questions_) {
        if (question->visible())
            return question;
    }
    return nullptr;
}

void App_WindowClosing::giveUpForADocument()
{
    // The end of the session is no request that a document can follow: the program ends once the file is whole.
    if (closeAfterSave_ == CloseCause::sessionEnd)
        return;
    closeAfterSave_.reset();
    givenUp_ = static_cast<bool>(shownQuestion());
}

/// The user named the file and waits for it: the window ends once it is written, and stays to show why if it fails.
void App_WindowClosing::closeOnceWritten(CloseCause cause)
{
    if (closeAfterSave_ != CloseCause::sessionEnd)
        closeAfterSave_ = cause;
    // The busy ring stays up for as long as the window waits, however long the text takes.
    if (const Ref<App_StatusArea> busy = app_->statusArea())
        busy->tooLongTimer()->reset();
}

void App_WindowClosing::savePhaseChanged(SavePhaseEvent& change)
{
    if (!closeAfterSave_)
        return;
    const bool sessionEnds = closeAfterSave_ == CloseCause::sessionEnd;
    if (change.after == SavePhase::written || (sessionEnds && change.after == SavePhase::failed)) {
        closeAfterSave();
    } else if (change.after == SavePhase::failed || change.after == SavePhase::cancelled) {
        // The user sees why, or changed their mind: the window stays.
        closeAfterSave_.reset();
    } else if (change.after == SavePhase::writing) {
        closeOnceWritten(*closeAfterSave_);
    }
}

/// Once the notice of a shortened save, if it shows, has been read; asked again at the user's close, so that what
/// changed while the file was being written is not lost either.
void App_WindowClosing::closeAfterSave()
{
    const CloseCause cause = *std::exchange(closeAfterSave_, std::nullopt);
    const Ref<NativeWindow> window = window_;
    if (!window)
        return;
    if (cause == CloseCause::sessionEnd) {
        window->close();
        return;
    }
    const Ref<DialogBox1> notice = app_->appHistory()->alertBox();
    if (notice && notice->visible()) {
        closeAfterSave_ = cause;
        notice->addEventListener(DialogEvent::DIALOG_CLOSE, this, [this] {
            const Ref<NativeWindow> window = window_;
            if (std::exchange(closeAfterSave_, std::nullopt) && window)
                window->requestClose(CloseCause::user);
        });
        return;
    }
    window->requestClose(CloseCause::user);
}

void App_WindowClosing::ask()
{
    const Ref<App> app = app_;
    const Ref<App_WarningDialog> dialog = question();
    const Ref<Stage> stage = app->stage();
    // Only the answer Save closes the window after a save: a close asked for earlier and then cancelled does not.
    closeAfterSave_.reset();
    // A name field that is to take the keys a moment from now takes them before the question, not from it, and has
    // them again once it goes.
    stage->takeFocusAhead();
    focusBefore_ = stage->focus();
    shortcutsBefore_ = app->keyboardShortcutsEnabled();
    // A save dialog's name field would take the keys that answer. Not by the hidden field, whose second attempt would
    // take the focus again from the field that it goes back to.
    SystemUtil::setFocusAway(stage);
    app->setKeyboardShortcutsEnabled(false);
    const texts::Dialog& texts = app->localization()->dialog;
    dialog->showWarning(
        "<b>" + app->localized(texts.saveBeforeClosing) + "</b>\n\n" + app->localized(texts.changesWillBeLost), false);
    placeQuestion();
}

Ref<App_WarningDialog> App_WindowClosing::question()
{
    const Ref<App> app = app_;
    Ref<App_WarningDialog>& dialog = questions_[app->localizationIndex()];
    if (dialog)
        return dialog;
    dialog = make<App_WarningDialog>();
    dialog->setAppTarget(app);
    const App_Localization& texts = *app->localization();
    dialog->setLabelArray({app->localized(texts.dialog.dontSave), app->localized(texts.dialog.cancelClosing),
                           app->localized(texts.file.save)});
    dialog->setFunctionArray({{this, &App_WindowClosing::dontSave}, nullptr, {this, &App_WindowClosing::save}});
    dialog->setDefaultButtonIndex(SAVE);
    // On the stage, above the root and whatever dialog of its own it shows, the save dialog among them.
    DisplayObject1::setUp(dialog, app->stage(), {{"drawWidth", QUESTION_WIDTH}, {"drawHeight", QUESTION_HEIGHT}});
    dialog->addEventListener(DialogEvent::DIALOG_CLOSE, this, &App_WindowClosing::leaveQuestion);
    app->stage()->addEventListener(Event::RESIZE, this, &App_WindowClosing::placeQuestion);
    return dialog;
}

void App_WindowClosing::placeQuestion()
{
    if (const Ref<App_WarningDialog> asking = shownQuestion())
        asking->positionDialogBox();
}

void App_WindowClosing::dontSave()
{
    const Ref<NativeWindow> window = window_;
    if (!givenUp_ && window)
        window->close();
}

/// Through the save dialog, which may be showing already; the window ends once the file is written, unless a document
/// came meanwhile.
void App_WindowClosing::save()
{
    const Ref<DocumentSave> save = app_->appHistory()->documentSave();
    if (!givenUp_)
        closeAfterSave_ = CloseCause::user;
    if (!save->isUnderway())
        app_->appHistory()->saveFile();
    if (!save->isUnderway())
        closeAfterSave_.reset();
}

/// Whatever the answer, what showed before it has the keys again.
void App_WindowClosing::leaveQuestion()
{
    const Ref<App> app = app_;
    app->setKeyboardShortcutsEnabled(shortcutsBefore_ && !app->appHistory()->documentSave()->isUnderway());
    const Ref<InteractiveObject> focus = std::exchange(focusBefore_, nullptr);
    if (focus && focus->stage())
        app->stage()->setFocus(focus);
}

} // namespace velmora
