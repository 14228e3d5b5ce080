/*
 * Traces a square centred on the origin, with the mark's size as its side.
 */
#include "annotation/ui/brushes/kyCanvas_BrushSquare.h"

#include "platform/display/Graphics.h"

namespace velmora::older {

void kyCanvas_BrushSquare::traceMark(Graphics& graphics, double size) const
{
    graphics.drawRect(-size / 2, -size / 2, size, size);
}

} // namespace velmora::older
