/*
 * Converts points by way of the stage. There is no direct route between two objects: the point
 * goes up from `object` to stage coordinates, then down into `other`, so neither needs to contain
 * the other.
 */
#include "core/display/SpaceConversions.h"

#include "platform/display/DisplayObject.h"

namespace velmora {

Point SpaceConversions::localToGlobalCoordinates(const Ref<DisplayObject>& object, double x, double y)
{
    return object->localToGlobal({x, y});
}

Point SpaceConversions::globalToLocalCoordinates(const Ref<DisplayObject>& object, double x, double y)
{
    return object->globalToLocal({x, y});
}

Point SpaceConversions::localToLocalCoordinates(const Ref<DisplayObject>& object, double x, double y,
                                                const Ref<DisplayObject>& other)
{
    return other->globalToLocal(object->localToGlobal({x, y}));
}

} // namespace velmora
