/*
 * Reads and writes an object's x and y as one Point, with moveBy() adding an offset through the
 * other two functions.
 */
#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

inline Point positionOf(const DisplayObject& object)
{
    return {object.x(), object.y()};
}

inline void moveTo(DisplayObject& object, Point position)
{
    object.setX(position.x);
    object.setY(position.y);
}

inline void moveBy(DisplayObject& object, Point offset)
{
    moveTo(object, positionOf(object) + offset);
}

} // namespace velmora
