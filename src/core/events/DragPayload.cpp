/*
 * Forwards point conversions to `SpaceConversions`, with the dragged object as the frame of
 * reference.
 */
#include "core/events/DragPayload.h"

#include "core/display/SpaceConversions.h"

namespace velmora {

Point DragPayload::localToGlobalCoordinates(double x, double y) const
{
    // `dragger` is passed on as it stands, and it is empty until the payload has been filled.
    return SpaceConversions::localToGlobalCoordinates(dragger, x, y);
}

Point DragPayload::globalToLocalCoordinates(double x, double y) const
{
    return SpaceConversions::globalToLocalCoordinates(dragger, x, y);
}

Point DragPayload::localToLocalCoordinates(double x, double y, const Ref<DisplayObject>& other) const
{
    return SpaceConversions::localToLocalCoordinates(dragger, x, y, other);
}

} // namespace velmora
