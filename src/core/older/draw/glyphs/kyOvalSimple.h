#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The place and size of an ellipse glyph.
struct OvalGeometry {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Draws an ellipse centred on (x, y).
struct kyOvalSimple : GlyphDrawer<kyOvalSimple, OvalGeometry> {
    static void draw(Graphics& graphics, const OvalGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
