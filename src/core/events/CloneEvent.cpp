#include "core/events/CloneEvent.h"

#include "core/events/DeclaredField.h"
#include "core/events/DragEvent.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

namespace {

constexpr std::string_view DRAG_CONTROLLER = "velmora::DraggableInteractiveObject";

} // namespace

DESCRIBE(CloneEvent)
{
    info.field("cloner", &CloneEvent::cloner);
    info.field("clonedObject", &CloneEvent::clonedObject);
    declaredField<&CloneEvent::draggableInteractiveObject, DRAG_CONTROLLER>(info, "draggableInteractiveObject");
    info.field("dragEvent", &CloneEvent::dragEvent);
}

INSTANCE_PROPERTIES(CloneEvent, "cloner", "clonedObject", "draggableInteractiveObject", "dragEvent")

} // namespace velmora
