#pragma once

#include "platform/object/Class.h"

namespace velmora {

/// The nominal size of either library's primitive drawable, on that library's `Draw1` and `IDrawable1`. The size is
/// also the span of the gradient, whatever the object measures.
template <class Base, class Interface>
class SizedPrimitive : public Base, public Interface {
public:
    static constexpr double DEFAULT_SIZE = 50;

    SizedPrimitive() { Base::createGradientBoxArray().width = Base::createGradientBoxArray().height = DEFAULT_SIZE; }

    double drawWidth() const override { return drawWidth_; }
    void setDrawWidth(double width) override { drawWidth_ = Base::createGradientBoxArray().width = width; }
    double drawHeight() const override { return drawHeight_; }
    void setDrawHeight(double height) override { drawHeight_ = Base::createGradientBoxArray().height = height; }

    void draw() override { Base::draw(); }

protected:
    /// Lists "drawWidth" and "drawHeight" on the class table of `E`.
    template <class E>
    static void describeSize(ClassInfo<E>& info)
    {
        info.property("drawWidth", &E::drawWidth, &E::setDrawWidth);
        info.property("drawHeight", &E::drawHeight, &E::setDrawHeight);
    }

private:
    double drawWidth_ = DEFAULT_SIZE;
    double drawHeight_ = DEFAULT_SIZE;
};

} // namespace velmora
