#pragma once

#include "core/older/draw/glyphs/GlyphLayer.h"

namespace velmora::older {

/// A layer that stacks the layers of several drawers, the first lowest.
class kyCompositeSimple : public GlyphLayer {
    REFLECTED(kyCompositeSimple, GlyphLayer)

public:
    /// An empty pair draws nothing and keeps its position.
    static Ref<kyCompositeSimple> create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                         const std::vector<ShapeMaker>& pairs);
    static ShapeMaker pair(const Bag& mcProps, const std::vector<ShapeMaker>& pairs);

    /// What the pair at that position made; empty when there was none.
    template <class T = DisplayObject>
    Ref<T> shape(std::size_t position) const
    {
        return position < shapes_.size() ? as<T>(shapes_[position]) : nullptr;
    }
    const std::vector<Ref<DisplayObject>>& shapes() const { return shapes_; }

private:
    std::vector<Ref<DisplayObject>> shapes_;
};

} // namespace velmora::older
