/*
 * Adds the box to whatever line and fill the shared setup has begun.
 */
#include "core/older/draw/glyphs/kyRectangleSimple.h"

namespace velmora::older {

void kyRectangleSimple::draw(Graphics& graphics, const Rectangle& box, const GlyphStyle&)
{
    graphics.drawRect(box.x, box.y, box.width, box.height);
}

} // namespace velmora::older
