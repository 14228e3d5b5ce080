#pragma once

#include "core/display/Draw1.h"
#include "core/display/IDrawable1.h"

namespace velmora {

/// A drawable whose picture is drawn to a nominal size, whatever the object measures. Its gradient spans that size.
class DrawPrimitive1 : public Draw1, public IDrawable1 {
    REFLECTED(DrawPrimitive1, Draw1)

public:
    static constexpr double DEFAULT_SIZE = 50;

    DrawPrimitive1();

    double drawWidth() const override { return drawWidth_; }
    void setDrawWidth(double width) override { drawWidth_ = createGradientBoxArray().width = width; }
    double drawHeight() const override { return drawHeight_; }
    void setDrawHeight(double height) override { drawHeight_ = createGradientBoxArray().height = height; }
    /// Where the picture's box begins.
    double drawOffsetX() const { return drawOffsetX_; }
    void setDrawOffsetX(double offset) { drawOffsetX_ = offset; }
    double drawOffsetY() const { return drawOffsetY_; }
    void setDrawOffsetY(double offset) { drawOffsetY_ = offset; }

    const PropertyNames& instanceProperties() const override;
    void draw() override { Draw1::draw(); }
    using Draw1::setProps;
    void setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign, double nominalWidth,
                  double nominalHeight = NaN, const Ref<DisplayObject>& nominalParent = nullptr) override;

private:
    double drawWidth_ = DEFAULT_SIZE;
    double drawHeight_ = DEFAULT_SIZE;
    double drawOffsetX_ = 0;
    double drawOffsetY_ = 0;
};

} // namespace velmora
