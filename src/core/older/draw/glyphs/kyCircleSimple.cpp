#include "core/older/draw/glyphs/kyCircleSimple.h"

#include "core/older/draw/glyphs/kyOvalSimple.h"

namespace velmora::older {

void kyCircleSimple::draw(Graphics& graphics, const CircleGeometry& shape, const GlyphStyle& style)
{
    // The oval wants a centre, so x moves right by one radius: x 10 and radius 5 give centre 15
    // and size 10.
    kyOvalSimple::draw(graphics, {shape.x + shape.radius, shape.y, 2 * shape.radius, 2 * shape.radius}, style);
}

} // namespace velmora::older
