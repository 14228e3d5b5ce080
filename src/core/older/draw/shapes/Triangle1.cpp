/*
 * Picks one of four unit triangles by the direction's word and stretches it to the draw size. The
 * setter only stores the word, which is read when `draw` runs.
 */
#include "core/older/draw/shapes/Triangle1.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {

DESCRIBE(Triangle1)
{
    info.property("triangleDirection", &Triangle1::triangleDirection, &Triangle1::setTriangleDirection);
}

INSTANCE_PROPERTIES(Triangle1, "triangleDirection")

void Triangle1::draw()
{
    startDraw();
    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    // The match is exact, so "Up" falls through to the last case and points down.
    if (triangleDirection_ == "up")
        pen.polygon({{0, 1}, {1, 1}, {0.5, 0}});
    else if (triangleDirection_ == "left")
        pen.polygon({{1, 0}, {1, 1}, {0, 0.5}});
    else if (triangleDirection_ == "right")
        pen.polygon({{0, 0}, {0, 1}, {1, 0.5}});
    else
        pen.polygon({{0, 0}, {1, 0}, {0.5, 1}});
    endDraw();
}

} // namespace velmora::older
