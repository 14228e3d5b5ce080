#include "core/older/events/CloneEvent.h"

#include "core/older/events/DragEvent.h"
#include "platform/display/DisplayObject.h"

namespace velmora::older {

namespace {

// The controller's class is only declared here and is named as text, so renaming it means changing
// this string too.
constexpr std::string_view DRAG_CONTROLLER = "velmora::older::DraggableInteractiveObject";

} // namespace

DESCRIBE(CloneEvent)
{
    describeClonePayload<DRAG_CONTROLLER>(info);
}

} // namespace velmora::older
