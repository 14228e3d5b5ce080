/*
 * Draws half of the box as a right triangle, with the quadrant choosing which corner of the box is
 * left out.
 */
#include "core/display/shapes/TriangleRight1.h"

#include "core/display/shapes/Pen.h"
#include "platform/object/Trace.h"

namespace velmora {

DESCRIBE(TriangleRight1)
{
    info.field("hypotenuseQuadrant", &TriangleRight1::hypotenuseQuadrant_);
}

INSTANCE_PROPERTIES(TriangleRight1, "hypotenuseQuadrant")

void TriangleRight1::draw()
{
    startDraw();
    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    switch (hypotenuseQuadrant_) {
    // The missing corner is the one the hypotenuse faces; here it is {1, 0}, the upper right.
    case 1:
        pen.polygon({{0, 0}, {0, 1}, {1, 1}});
        break;
    case 2:
        pen.polygon({{0, 1}, {1, 1}, {1, 0}});
        break;
    case 3:
        pen.polygon({{0, 0}, {1, 0}, {1, 1}});
        break;
    case 4:
        pen.polygon({{0, 0}, {0, 1}, {1, 0}});
        break;
    // The setter accepts any unsigned number, so 0 or 5 ends up here: no polygon is drawn, but
    // `endDraw` still runs.
    default:
        warn("a right triangle has no quadrant ", hypotenuseQuadrant_);
    }
    endDraw();
}

} // namespace velmora
