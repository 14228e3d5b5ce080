#include "apps/appKit/root/App_WindowClosing.h"

#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/DisplayObject1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"

namespace velmora {

namespace {

/// The answers in the order of the desktop's own questions: the one that loses the work furthest from the one that
/// keeps it, which Enter chooses.
enum Answer : std::size_t { DONT_SAVE, CANCEL, SAVE };

/// Wide enough for the answers of either language in one row, before the question is fitted to the stage.
constexpr double QUESTION_WIDTH = 620;
constexpr double QUESTION_HEIGHT = 170;

} // namespace

bool App_WindowClosing::mayCloseNow()
{
    const Ref<App> app = app_;
    const Ref<App_History> history = app ? app->appHistory() : nullptr;
    if (!history)
        return true;
    if (const Ref<App_WarningDialog> asking = shownQuestion()) {
        asking->show();
        return false;
    }
    if (history->isSaveConfirmed()) {
        closeOnceWritten();
        return false;
    }
    if (!history->hasUnsavedWork())
        return true;
    ask();
    return false;
}

Ref<App_WarningDialog> App_WindowClosing::shownQuestion() const
{
    for (const auto& [language, question] : questions_) {
        if (question->visible())
            return question;
    }
    return nullptr;
}

/// The user named the file and waits for it: the window ends once it is written, and stays to show why if it fails.
void App_WindowClosing::closeOnceWritten()
{
    app_->appHistory()->whenSaveEnds({this, &App_WindowClosing::saveEnded});
    // The busy ring stays up for as long as the window waits, however long the text takes.
    if (const Ref<App_StatusArea> busy = app_->statusArea())
        busy->tooLongTimer()->reset();
}

/// Asked again, so that what changed while the file was being written is not lost either.
void App_WindowClosing::saveEnded(bool written)
{
    if (written)
        WindowClosing::request();
}

void App_WindowClosing::ask()
{
    const Ref<App> app = app_;
    const Ref<App_WarningDialog> dialog = question();
    const Ref<Stage> stage = app->stage();
    // Only the answer Save closes the window after a save: a close asked for earlier and then cancelled does not.
    app->appHistory()->whenSaveEnds(nullptr);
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
    dialog->setFunctionArray({{this, [] { WindowClosing::close(); }}, nullptr, {this, &App_WindowClosing::save}});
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

/// Through the save dialog, which may be showing already; the window ends once the file is written.
void App_WindowClosing::save()
{
    const Ref<App_History> history = app_->appHistory();
    if (!history->isSaving())
        history->saveFile();
    if (history->isSaving())
        history->whenSaveEnds({this, &App_WindowClosing::saveEnded});
}

/// Whatever the answer, what showed before it has the keys again.
void App_WindowClosing::leaveQuestion()
{
    const Ref<App> app = app_;
    app->setKeyboardShortcutsEnabled(shortcutsBefore_ && !app->appHistory()->isSaving());
    const Ref<InteractiveObject> focus = std::exchange(focusBefore_, nullptr);
    if (focus && focus->stage())
        app->stage()->setFocus(focus);
}

} // namespace velmora
