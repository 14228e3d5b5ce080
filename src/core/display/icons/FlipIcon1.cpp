/*
 * Draws the mirrored triangles first and the axis after them.
 */
#include "core/display/icons/FlipIcon1.h"

namespace velmora {

DESCRIBE(FlipIcon1) {}

void FlipIcon1::draw()
{
    drawTriangles(true, TriangleKind::Right);
    drawAxis();
}

} // namespace velmora
