#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The place and base of an equilateral triangle glyph.
struct EquilateralGeometry {
    double x = 0;
    double y = 0;
    double base = 0;
};

/// Draws an equilateral triangle whose apex lies below its base.
struct kyTriangleEquilateralSimple : GlyphDrawer<kyTriangleEquilateralSimple, EquilateralGeometry> {
    static void draw(Graphics& graphics, const EquilateralGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
