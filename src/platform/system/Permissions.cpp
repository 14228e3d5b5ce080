/*
 * Passes a target's questions to the permission service in use and reports the outcome as an
 * event.
 */
#include "platform/system/Permissions.h"

#include "platform/time/Scheduler.h"

namespace velmora {

std::shared_ptr<Permissions> Permissions::standard()
{
    return std::make_shared<Permissions>();
}

PermissionStatus PermissionTarget::permissionStatus() const
{
    return Permissions::current().status(kind_);
}

void PermissionTarget::requestPermission()
{
    Permissions::current().ask(kind_);
    // The status is read when this runs, not when it is scheduled.
    delayedCall(0ms, this, [this] { dispatchEvent(make<PermissionEvent>(permissionStatus())); });
}

} // namespace velmora
