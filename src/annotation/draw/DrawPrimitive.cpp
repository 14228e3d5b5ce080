/*
 * Registers the nominal size for access by name and gives the gradient box the default that both
 * size fields start with, so that they agree before any setter has run.
 */
#include "annotation/draw/DrawPrimitive.h"

namespace velmora::older {

DESCRIBE(DrawPrimitive)
{
    info.property("drawWidth", &DrawPrimitive::drawWidth, &DrawPrimitive::setDrawWidth);
    info.property("drawHeight", &DrawPrimitive::drawHeight, &DrawPrimitive::setDrawHeight);
}

INSTANCE_PROPERTIES(DrawPrimitive, "drawWidth", "drawHeight")

DrawPrimitive::DrawPrimitive()
{
    createGradientBoxArray().width = createGradientBoxArray().height = DEFAULT_SIZE;
}

void DrawPrimitive::setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign)
{
    Super::setProps(bag, doDraw, align, vAlign);
}

} // namespace velmora::older
