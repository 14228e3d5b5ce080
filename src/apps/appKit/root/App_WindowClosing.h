#pragma once

#include "platform/events/WindowCloseEvent.h"
#include "platform/object/Object.h"

#include <map>
#include <optional>

namespace velmora {

class App;
class App_WarningDialog;
class InteractiveObject;
class NativeWindow;
class SavePhaseEvent;

/// Answers the window's requests to close for the root. The window closes at once when nothing would be lost; once the
/// file is written when the user has named the file of a save whose text is still being written; and otherwise only
/// after the user has answered whether to save the lesson first. At the end of the session nothing is asked: a named
/// file is finished, and anything else is left.
class App_WindowClosing : public Object {
public:
    explicit App_WindowClosing(const Ref<App>& app) : app_(app) {}

    /// Hears the window's requests to close.
    void listen(const Ref<NativeWindow>& window);
    /// The question whether to save before closing, while it is shown.
    Ref<App_WarningDialog> shownQuestion() const;
    /// A document handed over after the close was asked for is the later request: the window stays for it. A question
    /// that shows stays for its answer, which then closes nothing. The end of the session is not given up.
    void giveUpForADocument();

private:
    void closing(WindowCloseEvent& request);
    void closeOnceWritten(CloseCause cause);
    void savePhaseChanged(SavePhaseEvent& change);
    void closeAfterSave();
    void ask();
    Ref<App_WarningDialog> question();
    void dontSave();
    void save();
    void leaveQuestion();
    void placeQuestion();

    Weak<App> app_;
    Weak<NativeWindow> window_;
    std::map<int, Ref<App_WarningDialog>> questions_;
    /// The close that waits for the save under way, and why it was asked.
    std::optional<CloseCause> closeAfterSave_;
    /// The question that shows was overtaken by a document: its answers close nothing.
    bool givenUp_ = false;
    /// What had the keys before the question came, given back when it goes without closing the window.
    Weak<InteractiveObject> focusBefore_;
    bool shortcutsBefore_ = true;
};

} // namespace velmora
