/*
 * Keeps a drawable's nominal width and height and copies each change into the gradient box.
 */
#pragma once

#include "annotation/draw/Draw1.h"
#include "annotation/draw/IDrawable1.h"

namespace velmora::older {

/// An older drawable that is drawn from its own origin to a nominal size.
class DrawPrimitive : public Draw1, public IDrawable1 {
    REFLECTED(DrawPrimitive, Draw1)

public:
    static constexpr double DEFAULT_SIZE = 50;

    DrawPrimitive();

    double drawWidth() const override { return drawWidth_; }
    // One assignment writes the box and then the field, so the two cannot drift apart. The setter
    // does not call draw() itself: a caller who changes the size of a drawn object has the
    // redrawing to do.
    void setDrawWidth(double width) override { drawWidth_ = createGradientBoxArray().width = width; }
    double drawHeight() const override { return drawHeight_; }
    void setDrawHeight(double height) override { drawHeight_ = createGradientBoxArray().height = height; }

    const PropertyNames& instanceProperties() const override;
    void draw() override { Draw1::draw(); }
    void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;

private:
    double drawWidth_ = DEFAULT_SIZE;
    double drawHeight_ = DEFAULT_SIZE;
};

} // namespace velmora::older
