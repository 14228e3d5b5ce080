#pragma once

#include "platform/window/WindowClosing.h"

#include <map>

namespace velmora {

class App;
class App_WarningDialog;
class InteractiveObject;

/// Answers the window's close requests for the root. The window closes at once when nothing would be lost; once the
/// file is written when the user has named the file of a save whose text is still being written; and otherwise only
/// after the user has answered whether to save the lesson first.
class App_WindowClosing : public Object, public CloseRequestAnswerer {
public:
    explicit App_WindowClosing(const Ref<App>& app) : app_(app) {}

    bool mayCloseNow() override;
    /// The question whether to save before closing, while it is shown.
    Ref<App_WarningDialog> shownQuestion() const;

private:
    void closeOnceWritten();
    void saveEnded(bool written);
    void ask();
    Ref<App_WarningDialog> question();
    void save();
    void leaveQuestion();
    void placeQuestion();

    Weak<App> app_;
    std::map<int, Ref<App_WarningDialog>> questions_;
    /// What had the keys before the question came, given back when it goes without closing the window.
    Weak<InteractiveObject> focusBefore_;
    bool shortcutsBefore_ = true;
};

} // namespace velmora
