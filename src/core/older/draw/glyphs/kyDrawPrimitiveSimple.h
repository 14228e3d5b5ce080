#pragma once

#include "core/older/draw/glyphs/GlyphLayer.h"
#include "core/older/draw/glyphs/GlyphStyle.h"

namespace velmora::older {

/// The step with which every drawer begins.
struct kyDrawPrimitiveSimple {
    /// Puts a new or the supplied layer on top of the parent, applies the bag, sets the line and begins the fill.
    static Ref<GlyphLayer> setup(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps, const GlyphStyle& style,
                                 const Ref<GlyphLayer>& suppliedTarget = nullptr);
};

/// The call that all drawers share, around the `draw` of `Drawer`. A layer is named through `mcProps`.
///
///     kyOvalSimple::create(button, {{"x", 25}}, {0, 0, 30, 20}, {{1, BLACK}, SolidFill{blue}});
template <class Drawer, class DrawArray>
struct GlyphDrawer {
    static Ref<GlyphLayer> create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                  const DrawArray& drawArray, const GlyphStyle& style = {})
    {
        Ref<GlyphLayer> layer = kyDrawPrimitiveSimple::setup(parent, mcProps, style);
        Drawer::draw(layer->graphics(), drawArray, style);
        layer->graphics().endFill();
        return layer;
    }

    static ShapeMaker pair(const Bag& mcProps, const DrawArray& drawArray, const GlyphStyle& style = {})
    {
        return [=](const Ref<DisplayObjectContainer>& parent) { return create(parent, mcProps, drawArray, style); };
    }
};

} // namespace velmora::older
