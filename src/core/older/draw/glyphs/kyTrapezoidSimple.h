#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The place, bases and height of a trapezoid glyph.
struct TrapezoidGeometry {
    double x = 0;
    double y = 0;
    double base1 = 0;
    double base2 = 0;
    double height = 0;
};

/// Draws a trapezoid with its shorter base on top.
struct kyTrapezoidSimple : GlyphDrawer<kyTrapezoidSimple, TrapezoidGeometry> {
    static void draw(Graphics& graphics, const TrapezoidGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
