#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// A rectangle glyph, with each side and corner drawn or left out, rounded or square.
struct RoundedRectangleGeometry {
    /// One for each corner, clockwise from the top left.
    using Switches = std::array<bool, 4>;

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double radius = 0;
    /// For the side that leaves each corner.
    Switches showLineArray = {true, true, true, true};
    Switches roundedCornerArray = {true, true, true, true};
    Switches showCornerArray = {true, true, true, true};
    std::size_t startingCorner = 0;
};

/// Draws a rectangle whose corners may be round and whose sides and corners may each hide their outline.
struct kyRoundedRectangleSimple : GlyphDrawer<kyRoundedRectangleSimple, RoundedRectangleGeometry> {
    static void draw(Graphics& graphics, const RoundedRectangleGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
