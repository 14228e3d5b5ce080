/*
 * Registers the nominal size and the picture's offset of a primitive drawable under the names that
 * bags use, and passes the seven arguments of its own `setProps` on to the base class unchanged.
 */
#include "core/display/DrawPrimitive1.h"

namespace velmora {

DESCRIBE(DrawPrimitive1)
{
    describeSize(info);
    info.field("drawOffsetX", &DrawPrimitive1::drawOffsetX_);
    info.field("drawOffsetY", &DrawPrimitive1::drawOffsetY_);
}

INSTANCE_PROPERTIES(DrawPrimitive1, "drawWidth", "drawHeight", "drawOffsetX", "drawOffsetY")

void DrawPrimitive1::setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign, double nominalWidth,
                              double nominalHeight, const Ref<DisplayObject>& nominalParent)
{
    Super::setProps(bag, doDraw, align, vAlign, nominalWidth, nominalHeight, nominalParent);
}

} // namespace velmora
