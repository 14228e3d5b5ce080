/*
 * Registers the square's `toolTarget` getter and setter as a reflected property.
 */
#include "tests/apps/appKit/ElementKitApp.h"

namespace velmora {

DESCRIBE(WorkspaceSquare)
{
    info.property("toolTarget", &WorkspaceSquare::toolTarget, &WorkspaceSquare::setToolTarget);
}

} // namespace velmora
