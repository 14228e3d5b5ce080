#include "core/older/draw/glyphs/kyTrapezoidSimple.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {

void kyTrapezoidSimple::draw(Graphics& graphics, const TrapezoidGeometry& shape, const GlyphStyle&)
{
    // Sorting the bases lets callers give them in either order: with 40 and 100, the top runs from
    // 30 to 70 over a bottom from 0 to 100.
    const double top = min(shape.base1, shape.base2);
    const double bottom = max(shape.base1, shape.base2);
    Pen(graphics, {1, shape.height}, {shape.x, shape.y})
        .polygon({{(bottom - top) / 2, 0}, {(bottom + top) / 2, 0}, {bottom, 1}, {0, 1}});
}

} // namespace velmora::older
