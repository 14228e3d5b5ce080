/*
 * Registers the event's payload fields by name for reflection and lists the same names, in the
 * same order, as its instance properties.
 */
#include "apps/appKit/App_Event.h"

#include "apps/appKit/App.h"

namespace velmora {

DESCRIBE(App_Event)
{
    info.field("appTarget", &App_Event::appTarget);
    info.field("originalEvent", &App_Event::originalEvent);
    info.field("setting", &App_Event::setting);
    info.field("oldValue", &App_Event::oldValue);
    info.field("newValue", &App_Event::newValue);
}

INSTANCE_PROPERTIES(App_Event, "appTarget", "originalEvent", "setting", "oldValue", "newValue")

} // namespace velmora
