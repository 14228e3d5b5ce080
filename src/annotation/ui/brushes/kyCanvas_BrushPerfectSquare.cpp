/*
 * Draws a rectangle with the sides of the interaction's square, then places that same box.
 */
#include "annotation/ui/brushes/kyCanvas_BrushPerfectSquare.h"

namespace velmora::older {

void kyCanvas_BrushPerfectSquare::draw(const kyCanvas_InteractionInstance& interaction)
{
    const Box box = squareOf(interaction, 1.5);
    drawRectangle(box.deltaX, box.deltaY);
    place(box);
}

} // namespace velmora::older
