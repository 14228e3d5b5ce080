/*
 * Draws a handle with a turning arrow on its knob, then moves the knob to the thumb's corner.
 */
#include "core/ui/sizing/thumbs/ThumbRotating1.h"

#include "core/display/icons/RotateIcon2.h"
#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/LineSegment1.h"

namespace velmora {

DESCRIBE(ThumbRotating1)
{
    info.field("useStartArrow", &ThumbRotating1::useStartArrow_);
}

void ThumbRotating1::draw()
{
    Super::draw();
    const double discRadius = innerSmallCircle()->radius();
    const double iconRadius = discRadius - 2 * outlineThickness();
    drawIcon(classOf<RotateIcon2>(), innerSmallCircle(),
             {{"radius", iconRadius},
              {"drawWidth", 2 * iconRadius},
              {"drawHeight", 2 * iconRadius},
              {"arrowWidth", discRadius / 4},
              {"arrowHeight", discRadius / 2},
              {"rotation", iconRotation()}});

    // The start lines belong to the icon, so they can be set only after drawIcon has made it; a
    // changed useStartArrow_ shows at the next drawing.
    const auto icon = as<RotateIcon2>(thumbIcon());
    icon->startLine1()->setVisible(useStartArrow_);
    icon->startLine2()->setVisible(useStartArrow_);
    // Overrides the base class's alignment, because RotationWheel1 reckons the knob's centre from
    // the thumb's corner.
    outerSmallCircle()->setX(0);
    outerSmallCircle()->setY(0);
}

} // namespace velmora
