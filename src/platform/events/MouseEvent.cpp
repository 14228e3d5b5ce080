/*
 * Describes for reflection the pointer's positions, the button, the whole wheel steps and the
 * modifier keys.
 */
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(MouseEvent)
{
    info.field("stageX", &MouseEvent::stageX);
    info.field("stageY", &MouseEvent::stageY);
    info.field("localX", &MouseEvent::localX);
    info.field("localY", &MouseEvent::localY);
    info.field("buttonDown", &MouseEvent::buttonDown);
    info.field("delta", &MouseEvent::delta);
    // The modifier keys are listed here because the reflected parent is `Event`, which does not
    // have them.
    info.field("shiftKey", &MouseEvent::shiftKey);
    info.field("ctrlKey", &MouseEvent::ctrlKey);
    info.field("altKey", &MouseEvent::altKey);
}

} // namespace velmora
