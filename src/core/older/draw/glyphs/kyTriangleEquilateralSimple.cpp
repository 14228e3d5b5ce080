#include "core/older/draw/glyphs/kyTriangleEquilateralSimple.h"

#include "core/older/draw/glyphs/kyTriangleIsoscelesSimple.h"

namespace velmora::older {

void kyTriangleEquilateralSimple::draw(Graphics& graphics, const EquilateralGeometry& shape, const GlyphStyle& style)
{
    // Equal sides need a height of half the root of 3 times the base: a base of 10 gives about
    // 8.66.
    kyTriangleIsoscelesSimple::draw(graphics, {shape.x, shape.y, shape.base, shape.base * std::numbers::sqrt3 / 2},
                                    style);
}

} // namespace velmora::older
