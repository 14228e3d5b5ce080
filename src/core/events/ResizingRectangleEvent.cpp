/*
 * Publishes three state flags and the frame by name; a new payload field needs an entry in both
 * macros, and the frame's class name is passed as text beside its member.
 */
#include "core/events/ResizingRectangleEvent.h"

#include "core/events/DeclaredField.h"

namespace velmora {

namespace {

constexpr std::string_view FRAME = "velmora::Rectangle1";

} // namespace

DESCRIBE(ResizingRectangleEvent)
{
    info.field("selected", &ResizingRectangleEvent::selected);
    info.field("resizing", &ResizingRectangleEvent::resizing);
    info.field("rotating", &ResizingRectangleEvent::rotating);
    declaredField<&ResizingRectangleEvent::resizingRectangleTarget, FRAME>(info, "resizingRectangleTarget");
}

INSTANCE_PROPERTIES(ResizingRectangleEvent, "selected", "resizing", "rotating", "resizingRectangleTarget")

} // namespace velmora
