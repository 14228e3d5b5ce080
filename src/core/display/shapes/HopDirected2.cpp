/*
 * Draws the full arch, then a head whose side is 0.7 of the height, capped at half a button but at
 * least the outline thickness.
 */
#include "core/display/shapes/HopDirected2.h"

#include "core/utils/SystemUtil.h"

namespace velmora {

DESCRIBE(HopDirected2) {}

void HopDirected2::draw()
{
    Super::draw();
    const double thickness = outlineThickness();
    drawArrowhead(max(thickness, min(0.7 * std::abs(drawHeight()), 0.5 * SystemUtil::getButtonSize())), thickness);
}

} // namespace velmora
