#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The size and the paint of a paint can glyph.
struct PaintCanDesign {
    double width = 0;
    double height = 0;
    Colour paintColour = 0;
    double paintAlpha = 1;
    /// The paint's surface, as a fraction of the height from the top.
    double fillLevel = 0;
};

/// Draws a paint can from the layer's origin. The style's line strokes the can and its fill fills the rim.
struct kyPaintCanSimple : GlyphDrawer<kyPaintCanSimple, PaintCanDesign> {
    static void draw(Graphics& graphics, const PaintCanDesign& can, const GlyphStyle& style);
};

} // namespace velmora::older
