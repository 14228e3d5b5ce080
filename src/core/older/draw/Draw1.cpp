/*
 * Draws before aligning, because the picture's size is not settled until then; an object without a
 * parent skips the alignment silently.
 */
#include "core/older/draw/Draw1.h"

namespace velmora::older {

DESCRIBE(Draw1) {}

void Draw1::setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign)
{
    Super::setProps(bag, doDraw, align, vAlign);
    if (doDraw)
        draw();
    if (!asksForAlignment(align, vAlign))
        return;
    if (!doDraw)
        warn("setProps does not align what it was not asked to draw");
    else if (parent())
        alignInParent(align, vAlign);
}

} // namespace velmora::older
