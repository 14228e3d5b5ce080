#pragma once

#include "core/older/draw/glyphs/kyDrawPrimitiveSimple.h"

namespace velmora::older {

/// Draws three bent arrows that chase each other, of the given size, from the layer's origin.
struct kyRecycleSymbolSimple : GlyphDrawer<kyRecycleSymbolSimple, double> {
    static void draw(Graphics& graphics, const double& size, const GlyphStyle& style);
};

} // namespace velmora::older
