/*
 * Draws an ellipse in the square that the interaction gives, then places that same box.
 */
#include "annotation/ui/brushes/kyCanvas_BrushPerfectCircle.h"

namespace velmora::older {

void kyCanvas_BrushPerfectCircle::draw(const kyCanvas_InteractionInstance& interaction)
{
    const Box box = squareOf(interaction, 1);
    drawEllipse(box);
    place(box);
}

} // namespace velmora::older
