#include "core/older/draw/glyphs/kyArrowSimple.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {
namespace {

/// By how much the head is wider than the body, at least.
constexpr double LEAST_OVERHANG = 2;

} // namespace

void kyArrowSimple::draw(Graphics& graphics, const BlockArrowGeometry& shape, const GlyphStyle&)
{
    const double barb = shape.headWidth / 2;
    const double side = min(shape.bodyWidth, shape.headWidth - LEAST_OVERHANG) / 2;
    const double neck = shape.height <= shape.headHeight ? shape.height - 1 : shape.headHeight;
    const double foot = shape.height;
    Pen(graphics, {1, 1}, {shape.x + barb, shape.y})
        .polygon({{0, 0}, {-barb, neck}, {-side, neck}, {-side, foot}, {side, foot}, {side, neck}, {barb, neck}});
}

} // namespace velmora::older
