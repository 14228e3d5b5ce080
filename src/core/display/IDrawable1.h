#pragma once

#include "core/display/Creatable.h"
#include "core/display/SizedDrawable.h"

namespace velmora {

class DisplayObject;

/// A drawable with a nominal size, which aligns itself within a nominal size or another object.
class IDrawable1 : public SizedDrawable {
public:
    virtual void setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign, double nominalWidth,
                          double nominalHeight = NaN, const Ref<DisplayObject>& nominalParent = nullptr) = 0;
};

} // namespace velmora
