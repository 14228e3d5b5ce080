#pragma once

#include "core/display/Creatable.h"
#include "core/utils/PropertyNames.h"

namespace velmora {

class DisplayObject;

/// A drawable with a nominal size.
class IDrawable1 {
public:
    virtual ~IDrawable1() = default;

    virtual double drawWidth() const = 0;
    virtual void setDrawWidth(double width) = 0;
    virtual double drawHeight() const = 0;
    virtual void setDrawHeight(double height) = 0;
    virtual const PropertyNames& instanceProperties() const = 0;
    virtual void draw() = 0;
    virtual void setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign, double nominalWidth,
                          double nominalHeight = NaN, const Ref<DisplayObject>& nominalParent = nullptr) = 0;
};

} // namespace velmora
