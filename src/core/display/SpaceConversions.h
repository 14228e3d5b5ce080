#pragma once

#include "platform/object/Point.h"
#include "platform/object/Ref.h"

namespace velmora {

class DisplayObject;

/// Converts points between an object's coordinates and the stage's or another object's.
struct SpaceConversions {
    static Point localToGlobalCoordinates(const Ref<DisplayObject>& object, double x, double y);
    static Point globalToLocalCoordinates(const Ref<DisplayObject>& object, double x, double y);
    static Point localToLocalCoordinates(const Ref<DisplayObject>& object, double x, double y,
                                         const Ref<DisplayObject>& other);
};

} // namespace velmora
