#pragma once

#include "core/older/draw/glyphs/GlyphLayer.h"

namespace velmora::older {

/// Makes an empty layer.
struct kyContainerSimple {
    /// `linkageName` may name a display class, an instance of which becomes the layer's "_backgroundShape".
    static Ref<GlyphLayer> create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps = {},
                                  const Bag& linkageProps = {}, std::string_view linkageName = {},
                                  const Ref<GlyphLayer>& suppliedTarget = nullptr);
};

} // namespace velmora::older
