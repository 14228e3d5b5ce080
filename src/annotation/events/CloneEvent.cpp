/*
 * Registers the four payload members by name and lists the same four as the event's instance
 * properties.
 */
#include "annotation/events/CloneEvent.h"

#include "annotation/events/DragEvent.h"
#include "core/events/DeclaredField.h"
#include "platform/display/DisplayObject.h"

namespace velmora::older {

namespace {

// The event's header only forward-declares this class, so the field is registered with the class's
// qualified name as text. Whoever renames or moves the class must change the text too.
constexpr std::string_view DRAG_CONTROLLER = "velmora::older::DraggableInteractiveObject";

} // namespace

DESCRIBE(CloneEvent)
{
    info.field("cloner", &CloneEvent::cloner);
    info.field("clonedObject", &CloneEvent::clonedObject);
    declaredField<&CloneEvent::draggableInteractiveObject, DRAG_CONTROLLER>(info, "draggableInteractiveObject");
    info.field("dragEvent", &CloneEvent::dragEvent);
}

INSTANCE_PROPERTIES(CloneEvent, "cloner", "clonedObject", "draggableInteractiveObject", "dragEvent")

} // namespace velmora::older
