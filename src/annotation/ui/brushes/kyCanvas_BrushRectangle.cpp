/*
 * Draws a rectangle in the interaction's box, or at a default size; either side alone can take the
 * box past the threshold.
 */
#include "annotation/ui/brushes/kyCanvas_BrushRectangle.h"

namespace velmora::older {

void kyCanvas_BrushRectangle::draw(const kyCanvas_InteractionInstance& interaction)
{
    const int defaultWidth = 3 * copyDistance();
    Box box = boxOf(interaction);
    if (drawsDefaultSize(box.deltaX > defaultWidth || box.deltaY > defaultWidth / 2.0)) {
        box.deltaX = defaultWidth;
        box.deltaY = defaultWidth / 2;
    }
    drawRectangle(box.deltaX, box.deltaY);
    place(box);
}

} // namespace velmora::older
