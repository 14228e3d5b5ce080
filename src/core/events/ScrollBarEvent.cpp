/*
 * Publishes the scroll position by name, in both macros alike.
 */
#include "core/events/ScrollBarEvent.h"

namespace velmora {

DESCRIBE(ScrollBarEvent)
{
    info.field("position", &ScrollBarEvent::position);
}

INSTANCE_PROPERTIES(ScrollBarEvent, "position")

} // namespace velmora
