/*
 * Takes the platform's own Rectangle as the drawer's geometry, so a caller's box can be passed
 * without converting it.
 */
#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"
#include "platform/geom/Rectangle.h"

namespace velmora::older {

/// Draws a rectangle.
struct kyRectangleSimple : GlyphDrawer<kyRectangleSimple, Rectangle> {
    static void draw(Graphics& graphics, const Rectangle& box, const GlyphStyle& style);
};

} // namespace velmora::older
