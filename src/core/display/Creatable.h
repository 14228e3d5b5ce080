#pragma once

#include "platform/object/Value.h"

namespace velmora {

enum class Align { None, Left, Centre, Right, ExtremeLeft };
TEXT_ENUM(Align, "", "left", "centre", "right", "extremeLeft")

enum class VAlign { None, Top, Middle, Bottom };
TEXT_ENUM(VAlign, "", "top", "middle", "bottom")

constexpr bool asksForAlignment(Align align, VAlign vAlign)
{
    return align != Align::None || vAlign != VAlign::None;
}

/// The creation protocol: a display object that `DisplayObject1::create` configures, draws and aligns from one bag.
class Creatable {
public:
    virtual ~Creatable() = default;

    virtual void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                          VAlign vAlign = VAlign::None) = 0;
};

} // namespace velmora
