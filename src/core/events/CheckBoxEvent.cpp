/*
 * Makes the toggled state available by name and to copies.
 */
#include "core/events/CheckBoxEvent.h"

namespace velmora {

DESCRIBE(CheckBoxEvent)
{
    info.field("isSelected", &CheckBoxEvent::isSelected);
}

INSTANCE_PROPERTIES(CheckBoxEvent, "isSelected")

} // namespace velmora
