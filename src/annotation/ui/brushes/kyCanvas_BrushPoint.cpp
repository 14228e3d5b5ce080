/*
 * Traces a circle centred on the origin, with the mark's size as its diameter.
 */
#include "annotation/ui/brushes/kyCanvas_BrushPoint.h"

#include "platform/display/Graphics.h"

namespace velmora::older {

void kyCanvas_BrushPoint::traceMark(Graphics& graphics, double size) const
{
    graphics.drawCircle(0, 0, size / 2);
}

} // namespace velmora::older
