/*
 * Describes the nominal draw size to reflection and passes `setProps` unchanged to the base, which
 * draws and aligns.
 */
#include "core/older/draw/DrawPrimitive.h"

namespace velmora::older {

DESCRIBE(DrawPrimitive)
{
    describeSize(info);
}

INSTANCE_PROPERTIES(DrawPrimitive, "drawWidth", "drawHeight")

void DrawPrimitive::setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign)
{
    Super::setProps(bag, doDraw, align, vAlign);
}

} // namespace velmora::older
