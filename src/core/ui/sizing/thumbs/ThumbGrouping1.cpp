/*
 * Draws a handle with a padlock sized in proportion to the knob's inner disc: radius 10 gives 9 by
 * 15.
 */
#include "core/ui/sizing/thumbs/ThumbGrouping1.h"

#include "core/display/icons/Lock1.h"
#include "core/display/shapes/Circle1.h"

namespace velmora {

DESCRIBE(ThumbGrouping1) {}

void ThumbGrouping1::draw()
{
    Super::draw();
    const double discRadius = innerSmallCircle()->radius();
    drawIcon(classOf<Lock1>(), innerSmallCircle(), {{"drawWidth", 0.9 * discRadius}, {"drawHeight", 1.5 * discRadius}});
}

Ref<Lock1> ThumbGrouping1::lock() const
{
    // Empty until the first drawing makes the icon.
    return as<Lock1>(thumbIcon());
}

} // namespace velmora
