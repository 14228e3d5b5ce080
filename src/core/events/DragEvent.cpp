/*
 * Describes the shared drag fields and the pointer event by name.
 */
#include "core/events/DragEvent.h"

#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(DragEvent)
{
    describeDragFields(info);
    info.field("mouseEvent", &DragEvent::mouseEvent);
}

} // namespace velmora
