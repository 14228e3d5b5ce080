#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// The centre and size of a star glyph.
struct StarburstGeometry {
    double x = 0;
    double y = 0;
    double size = 0;
};

/// Draws an irregular star of eleven spikes around (x, y).
struct kyStarburstSimple : GlyphDrawer<kyStarburstSimple, StarburstGeometry> {
    static void draw(Graphics& graphics, const StarburstGeometry& shape, const GlyphStyle& style);
};

} // namespace velmora::older
