/*
 * Draws a triangle whose base is one side of the box and whose tip is the middle of the opposite
 * side.
 */
#include "core/display/shapes/Triangle1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {

DESCRIBE(Triangle1)
{
    info.field("triangleDirection", &Triangle1::triangleDirection_);
}

INSTANCE_PROPERTIES(Triangle1, "triangleDirection")

void Triangle1::draw()
{
    startDraw();
    // The corners below are fractions of this size: in a 40 by 20 box, {0.5, 1} lies 20 across and
    // 20 down.
    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    switch (triangleDirection_) {
    case ShapeDirection::Down:
        pen.polygon({{0, 0}, {1, 0}, {0.5, 1}});
        break;
    case ShapeDirection::Up:
        pen.polygon({{0, 1}, {1, 1}, {0.5, 0}});
        break;
    case ShapeDirection::Left:
        pen.polygon({{1, 0}, {1, 1}, {0, 0.5}});
        break;
    case ShapeDirection::Right:
        pen.polygon({{0, 0}, {0, 1}, {1, 0.5}});
        break;
    }
    endDraw();
}

} // namespace velmora
