#pragma once

#include "core/display/Creatable.h"
#include "core/display/SizedDrawable.h"

namespace velmora::older {

/// An older drawable with a nominal size. It aligns itself only within its parent.
class IDrawable1 : public SizedDrawable {
public:
    virtual void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                          VAlign vAlign = VAlign::None) = 0;
};

} // namespace velmora::older
