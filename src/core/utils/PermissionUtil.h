#pragma once

#include "platform/system/Permissions.h"

namespace velmora {

class DialogBox1;
class DisplayObject;

/// Runs actions that need a permission, and tells the user when one is refused. This base asks for none.
class PermissionUtil : public EventDispatcher {
public:
    /// The denial dialog's texts in the current language; the two messages are markup.
    struct Texts {
        std::string title;
        std::string button;
        std::string file;
        std::string camera;
    };

    /// The denial dialog appears on this object's stage.
    void setToolTarget(const Ref<DisplayObject>& target) { toolTarget_ = target; }
    void setTexts(Texts texts) { texts_ = std::move(texts); }

    /// Calls `onGranted` now or later, or never if the permission is refused.
    virtual void requestPermission(const Ref<PermissionTarget>& target, Callback<> onGranted);
    void showPermissionDeniedDialog(PermissionKind kind);
    void hidePermissionDeniedDialog();
    /// The denial dialog shown last.
    const Ref<DialogBox1>& alertBox() const { return alertBox_; }

private:
    Weak<DisplayObject> toolTarget_;
    Texts texts_;
    Ref<DialogBox1> alertBox_;
};

} // namespace velmora
