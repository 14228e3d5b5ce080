/*
 * Publishes the three numbers of a stepper event by name; the names in the two macros have to
 * match.
 */
#include "core/events/NumberStepperEvent.h"

namespace velmora {

DESCRIBE(NumberStepperEvent)
{
    info.field("oldValue", &NumberStepperEvent::oldValue);
    info.field("newValue", &NumberStepperEvent::newValue);
    info.field("requestedValue", &NumberStepperEvent::requestedValue);
}

INSTANCE_PROPERTIES(NumberStepperEvent, "oldValue", "newValue", "requestedValue")

} // namespace velmora
