/*
 * Publishes the selected flag and the frame by name, passing the frame's class name as text where
 * the header only forward-declares that class.
 */
#include "core/events/RectangleSelectableEvent.h"

#include "core/events/DeclaredField.h"

namespace velmora {

namespace {

constexpr std::string_view FRAME = "velmora::Rectangle1";

} // namespace

DESCRIBE(RectangleSelectableEvent)
{
    info.field("selected", &RectangleSelectableEvent::selected);
    declaredField<&RectangleSelectableEvent::rectangleSelectableTarget, FRAME>(info, "rectangleSelectableTarget");
}

INSTANCE_PROPERTIES(RectangleSelectableEvent, "selected", "rectangleSelectableTarget")

} // namespace velmora
