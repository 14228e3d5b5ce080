/*
 * Draws a handle with a square dialog icon about half as wide as the knob's inner disc.
 */
#include "core/ui/sizing/thumbs/ThumbDialog1.h"

#include "core/display/icons/DialogIcon1.h"
#include "core/display/shapes/Circle1.h"

namespace velmora {

DESCRIBE(ThumbDialog1) {}

void ThumbDialog1::draw()
{
    Super::draw();
    // Rounding the half keeps the side even: radius 11 gives 12.
    const double side = 2 * round(innerSmallCircle()->radius() / 2);
    drawIcon(classOf<DialogIcon1>(), innerSmallCircle(),
             {{"drawWidth", side}, {"drawHeight", side}, {"titleHeightPercent", 0.33}, {"outlineThickness", 2}});
}

} // namespace velmora
