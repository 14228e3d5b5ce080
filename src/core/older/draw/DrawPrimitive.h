#pragma once

#include "core/display/SizedPrimitive.h"
#include "core/older/draw/Draw1.h"
#include "core/older/draw/IDrawable1.h"

namespace velmora::older {

/// An older drawable that is drawn from its own origin to a nominal size: it has no draw offsets.
class DrawPrimitive : public SizedPrimitive<Draw1, IDrawable1> {
    REFLECTED(DrawPrimitive, Draw1)

public:
    const PropertyNames& instanceProperties() const override;
    void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;
};

} // namespace velmora::older
