#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora::older {

/// An object's origin in its parent.
inline Point positionOf(const DisplayObject& object)
{
    return {object.x(), object.y()};
}

inline void moveTo(DisplayObject& object, Point position)
{
    object.setX(position.x);
    object.setY(position.y);
}

inline void scaleTo(DisplayObject& object, double scale)
{
    object.setScaleX(scale);
    object.setScaleY(scale);
}

/// The pointer in an object's own space.
inline Point pointerIn(const DisplayObject& object)
{
    return {object.mouseX(), object.mouseY()};
}

} // namespace velmora::older
