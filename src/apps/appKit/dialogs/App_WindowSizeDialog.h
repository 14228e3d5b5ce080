#pragma once

#include "apps/appKit/dialogs/App_DialogBox1.h"

namespace velmora {

/// Warns that the window is too small. It stays hidden while the root's `onMobile` is set.
class App_WindowSizeDialog : public App_DialogBox1 {
    REFLECTED(App_WindowSizeDialog, App_DialogBox1)

public:
    /// The window's size is no matter of the lesson.
    bool holdsBackDocuments() const override { return false; }
    void construct() override;
    void draw() override;
    void show() override;

    /// An object with a "localizationIndex", for a dialog that has no root.
    void setLocTarget(const Ref<Object>& target) { locTarget_ = target; }

private:
    std::optional<int> language() const;

    Weak<Object> locTarget_;
    Ref<TextField1> message_;
    std::optional<int> lastLocIndex_;
    bool onMobile_ = true;
};

} // namespace velmora
