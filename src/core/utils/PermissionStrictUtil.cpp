/*
 * Keeps one waiting request, its target and its action, until the target answers with a denial,
 * which opens the inherited dialog, or otherwise runs the action.
 */
#include "core/utils/PermissionStrictUtil.h"

namespace velmora {

void PermissionStrictUtil::requestPermission(const Ref<PermissionTarget>& target, Callback<> onGranted)
{
    // Otherwise a late answer from the earlier target would run the new action.
    if (asked_)
        std::exchange(asked_, nullptr)->removeEventListeners(this);
    returnFunction_ = std::move(onGranted);
    if (!target || target->permissionStatus() == PermissionStatus::granted) {
        returnFunction_();
        return;
    }
    // Stored before asking, because the handler takes the target from here.
    asked_ = target;
    target->addEventListener(PermissionEvent::PERMISSION_STATUS, this, &PermissionStrictUtil::handleAnswer);
    target->requestPermission();
}

void PermissionStrictUtil::handleAnswer(PermissionEvent& event)
{
    const Ref<PermissionTarget> target = std::exchange(asked_, nullptr);
    target->removeEventListeners(this);
    if (event.status == PermissionStatus::denied)
        showPermissionDeniedDialog(target->permissionKind());
    else
        returnFunction_();
}

} // namespace velmora
