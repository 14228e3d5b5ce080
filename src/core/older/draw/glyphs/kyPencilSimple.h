#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The size and the colours of a pencil glyph.
struct PencilDesign {
    double width = 0;
    double height = 0;
    double lineThickness = 0;
    Colour outlineColour = 0;
    Colour bodyColour = 0;
    Colour woodColour = 0;
    Colour eraserColour = 0;
    Colour leadColour = 0;
    double fillAlpha = 1;
};

/// Draws an upright pencil from the layer's origin, in a line and fills of its own.
struct kyPencilSimple : GlyphDrawer<kyPencilSimple, PencilDesign> {
    static void draw(Graphics& graphics, const PencilDesign& pencil, const GlyphStyle& style);
};

} // namespace velmora::older
