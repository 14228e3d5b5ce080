#pragma once

#include "core/display/Draw1.h"
#include "core/display/IDrawable1.h"
#include "core/display/SizedPrimitive.h"

namespace velmora {

/// A drawable whose picture is drawn to a nominal size, whatever the object measures. Its gradient spans that size.
class DrawPrimitive1 : public SizedPrimitive<Draw1, IDrawable1> {
    REFLECTED(DrawPrimitive1, Draw1)

public:
    /// Where the picture's box begins.
    double drawOffsetX() const { return drawOffsetX_; }
    void setDrawOffsetX(double offset) { drawOffsetX_ = offset; }
    double drawOffsetY() const { return drawOffsetY_; }
    void setDrawOffsetY(double offset) { drawOffsetY_ = offset; }

    const PropertyNames& instanceProperties() const override;
    using Draw1::setProps;
    void setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign, double nominalWidth,
                  double nominalHeight = NaN, const Ref<DisplayObject>& nominalParent = nullptr) override;

private:
    double drawOffsetX_ = 0;
    double drawOffsetY_ = 0;
};

} // namespace velmora
