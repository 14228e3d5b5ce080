#include "core/older/draw/glyphs/kyTriangleIsoscelesSimple.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {

void kyTriangleIsoscelesSimple::draw(Graphics& graphics, const IsoscelesGeometry& shape, const GlyphStyle&)
{
    // The place is the left end of the base, and the apex sits halfway along it, one full height
    // lower.
    Pen(graphics, {shape.base, shape.height}, {shape.x, shape.y}).polygon({{0, 0}, {1, 0}, {0.5, 1}});
}

} // namespace velmora::older
