#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The measures of a block arrow: its head and its body.
struct BlockArrowGeometry {
    double x = 0;
    double y = 0;
    double headWidth = 0;
    double bodyWidth = 0;
    double height = 0;
    double headHeight = 0;
};

/// Draws a block arrow that points up.
struct kyArrowSimple : GlyphDrawer<kyArrowSimple, BlockArrowGeometry> {
    static void draw(Graphics& graphics, const BlockArrowGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
