/*
 * Each call looks up the container's current stage, so a container that is gone or off the stage
 * gives no focus and ignores requests.
 */
#include "platform/controls/FocusManager.h"

#include "platform/display/Stage.h"

namespace velmora {

Ref<InteractiveObject> FocusManager::getFocus() const
{
    return container_ && container_->stage() ? container_->stage()->focus() : nullptr;
}

void FocusManager::setFocus(const Ref<InteractiveObject>& object)
{
    if (container_ && container_->stage())
        container_->stage()->setFocus(object);
}

} // namespace velmora
