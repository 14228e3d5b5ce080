/*
 * Draws one rectangle of the current size, placed at the draw offsets.
 */
#include "core/display/shapes/Rectangle1.h"

namespace velmora {

DESCRIBE(Rectangle1) {}

void Rectangle1::draw()
{
    startDraw();
    graphics().drawRect(drawOffsetX(), drawOffsetY(), drawWidth(), drawHeight());
    endDraw();
}

} // namespace velmora
