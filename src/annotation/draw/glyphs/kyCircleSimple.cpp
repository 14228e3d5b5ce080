/*
 * Draws a circle as an oval whose two sides are both the diameter.
 */
#include "annotation/draw/glyphs/kyCircleSimple.h"

#include "annotation/draw/glyphs/kyOvalSimple.h"

namespace velmora::older {

void kyCircleSimple::draw(Graphics& graphics, const CircleGeometry& shape, const GlyphStyle& style)
{
    // With x 10, y 20 and radius 5 the oval is {15, 20, 10, 10}.
    kyOvalSimple::draw(graphics, {shape.x + shape.radius, shape.y, 2 * shape.radius, 2 * shape.radius}, style);
}

} // namespace velmora::older
