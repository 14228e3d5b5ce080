/*
 * Runs the action at once, and reports a denial in a dialog that is kept so it can be closed
 * later.
 */
#include "core/utils/PermissionUtil.h"

#include "core/ui/dialogs/AlertDialog.h"
#include "platform/display/Stage.h"

namespace velmora {

void PermissionUtil::requestPermission(const Ref<PermissionTarget>&, Callback<> onGranted)
{
    onGranted();
}

void PermissionUtil::showPermissionDeniedDialog(PermissionKind kind)
{
    // The target is held weakly, so it may be gone by now.
    if (!toolTarget_ || !toolTarget_->stage()) {
        warn("a permission was denied, and there is no stage to say so on");
        return;
    }
    // Every kind but fileSystem gets the camera text.
    const std::string& message = kind == PermissionKind::fileSystem ? texts_.file : texts_.camera;
    alertBox_ = AlertDialog::showOn(toolTarget_->stage(), texts_.title, message, texts_.button);
}

void PermissionUtil::hidePermissionDeniedDialog()
{
    if (alertBox_)
        alertBox_->close();
}

} // namespace velmora
