/*
 * Describes the clone payload by name through the shared template.
 */
#include "core/events/CloneEvent.h"

#include "core/events/DragEvent.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

namespace {

// A reference template argument needs static storage, so this cannot be a literal.
constexpr std::string_view DRAG_CONTROLLER = "velmora::DraggableInteractiveObject";

} // namespace

DESCRIBE(CloneEvent)
{
    describeClonePayload<DRAG_CONTROLLER>(info);
}

} // namespace velmora
