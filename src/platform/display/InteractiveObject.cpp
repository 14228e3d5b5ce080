/*
 * Registers the input settings under their names with getters and setters; a subclass's override
 * of a virtual setter is reached this way too.
 */
#include "platform/display/InteractiveObject.h"

namespace velmora {

DESCRIBE(InteractiveObject)
{
    using Self = InteractiveObject;
    info.property("mouseEnabled", &Self::mouseEnabled, &Self::setMouseEnabled);
    info.property("doubleClickEnabled", &Self::doubleClickEnabled, &Self::setDoubleClickEnabled);
    info.property("tabEnabled", &Self::tabEnabled, &Self::setTabEnabled);
    info.property("tabIndex", &Self::tabIndex, &Self::setTabIndex);
}

} // namespace velmora
