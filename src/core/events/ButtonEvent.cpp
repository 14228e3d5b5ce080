/*
 * Lists the position and pointer event by name, for filling from a bag and for carrying over to
 * copies.
 */
#include "core/events/ButtonEvent.h"

#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(ButtonEvent)
{
    info.field("originalX", &ButtonEvent::originalX);
    info.field("originalY", &ButtonEvent::originalY);
    info.field("mouseEvent", &ButtonEvent::mouseEvent);
}

INSTANCE_PROPERTIES(ButtonEvent, "originalX", "originalY", "mouseEvent")

} // namespace velmora
