/*
 * Describes the cell and its pointer event by name, so that bags can fill them and copies made by
 * `cloneEvent` carry them.
 */
#include "core/events/ButtonArrayEvent.h"

#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(ButtonArrayEvent)
{
    info.field("clickRow", &ButtonArrayEvent::clickRow);
    info.field("clickColumn", &ButtonArrayEvent::clickColumn);
    info.field("mouseEvent", &ButtonArrayEvent::mouseEvent);
}

INSTANCE_PROPERTIES(ButtonArrayEvent, "clickRow", "clickColumn", "mouseEvent")

} // namespace velmora
