#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The size of a redo arrow glyph.
struct RedoSymbolGeometry {
    double width = 0;
    double height = 0;
};

/// Draws a curved arrow from the layer's origin, its head pointing down and to the right.
struct kyRedoSymbolSimple : GlyphDrawer<kyRedoSymbolSimple, RedoSymbolGeometry> {
    static void draw(Graphics& graphics, const RedoSymbolGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
