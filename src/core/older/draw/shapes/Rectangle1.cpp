/*
 * Draws one box of the current draw size between `startDraw` and `endDraw`.
 */
#include "core/older/draw/shapes/Rectangle1.h"

namespace velmora::older {

DESCRIBE(Rectangle1) {}

void Rectangle1::draw()
{
    startDraw();
    graphics().drawRect(0, 0, drawWidth(), drawHeight());
    endDraw();
}

} // namespace velmora::older
