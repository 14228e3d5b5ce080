#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The place and size of a circle glyph.
struct CircleGeometry {
    double x = 0;
    double y = 0;
    double radius = 0;
};

/// Draws a circle whose leftmost point is (x, y).
struct kyCircleSimple : GlyphDrawer<kyCircleSimple, CircleGeometry> {
    static void draw(Graphics& graphics, const CircleGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
