#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The place, base and height of an isosceles triangle glyph.
struct IsoscelesGeometry {
    double x = 0;
    double y = 0;
    double base = 0;
    double height = 0;
};

/// Draws an isosceles triangle whose apex lies below its base.
struct kyTriangleIsoscelesSimple : GlyphDrawer<kyTriangleIsoscelesSimple, IsoscelesGeometry> {
    static void draw(Graphics& graphics, const IsoscelesGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
