/*
 * Places a triangle so that its tip lands on the end of the hop and points along the curve there.
 * The sign of the hop picks one of four directions, and the slope of its last stretch adds a
 * rotation. The result goes through setArrowInit, which updates both the triangle and the kept
 * bag.
 */
#include "core/display/shapes/HopWithArrowhead.h"

#include "core/display/shapes/Triangle1.h"
#include "core/utils/Object1.h"

namespace velmora {
namespace {

/// Where the tip of a triangle lies in a box of side 1.
Point tipOf(ShapeDirection direction)
{
    switch (direction) {
    case ShapeDirection::Right:
        return {1, 0.5};
    case ShapeDirection::Left:
        return {0, 0.5};
    case ShapeDirection::Up:
        return {0.5, 0};
    case ShapeDirection::Down:
        // Down leaves the switch for the return below, so that the function returns a point on
        // every path.
        break;
    }
    return {0.5, 1};
}

// Rotates about the origin. As y grows downwards, positive angles turn clockwise on screen: (1, 0)
// turned by π/2 becomes (0, 1).
Point turned(Point point, double radians)
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace

DESCRIBE(HopWithArrowhead)
{
    info.property("arrowInit", &HopWithArrowhead::arrowInit, &HopWithArrowhead::setArrowInit);
}

void HopWithArrowhead::construct()
{
    Super::construct();
    // The triangle must exist before setArrowInit, which writes to it at once.
    arrowLayer_ = make<Triangle1>();
    setArrowInit({{"triangleDirection", ShapeDirection::Right}});
}

INSTANCE_PROPERTIES(HopWithArrowhead, "arrowInit")

void HopWithArrowhead::setArrowInit(const Bag& value)
{
    arrowLayer_->setProps(value);
    Object1::merge(arrowInit_, value);
}

void HopWithArrowhead::drawArrowhead(double side, double outline)
{
    const ShapeDirection forward = isHorizontal() ? ShapeDirection::Right : ShapeDirection::Up;
    const ShapeDirection backward = isHorizontal() ? ShapeDirection::Left : ShapeDirection::Down;
    const ShapeDirection direction = isPositive() ? forward : backward;

    const bool flat = hopLength() == 0 || hopHeight() == 0;
    // This is the slope of the line from the last control point to the second foot, the curve's
    // tangent at its end. A length of 120, a height of 20 and a share of 1/6 give atan(20 / 20),
    // or 45 degrees. The flat case avoids dividing by a zero length.
    const double slope = flat ? 0 : std::atan(hopHeight() / (controlPointRelativePosition() * hopLength()));
    // A vertical hop has its axes swapped, which reverses the sense of the rotation.
    const double turn = isHorizontal() ? slope : -slope;
    // The triangle turns about its own origin, so the tip's offset is turned before it is
    // subtracted. Unturned, a right-pointing head of side 10 sits 10 left of the end and 5 above
    // it.
    const Point position = Point{drawWidth(), drawHeight()} - turned(tipOf(direction) * side, turn);

    addChild(arrowLayer_);
    setArrowInit({{"x", position.x},
                  {"y", position.y},
                  {"drawWidth", side},
                  {"drawHeight", side},
                  {"triangleDirection", direction},
                  {"rotation", toDegrees(turn)},
                  {"fillColour", outlineColour()},
                  {"outlineColour", outlineColour()},
                  {"outlineThickness", outline}});
}

} // namespace velmora
