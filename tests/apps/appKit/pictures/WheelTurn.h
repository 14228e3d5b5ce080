#pragma once

#include "apps/appKit/pictures/App_ImageControlContainer.h"
#include "apps/appKit/pictures/App_ImageResizingControl1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "platform/object/Numbers.h"
#include "platform/testing/TestStage.h"

#include <cmath>

namespace velmora {

/// Drags the knob of the selected picture's wheel about the picture's middle by that many degrees, clockwise on the
/// screen where positive, in eight moves; false, with nothing done, when the knob is not shown.
inline bool turnOnTheWheel(TestStage& stage, const Ref<App_ImageControlContainer>& overlay,
                           const Ref<App_ImageResizingControl1>& frame, double degrees)
{
    const Ref<ThumbRotating1> knob = frame->rotationWheel()->thumb();
    if (!TestStage::isShown(knob))
        return false;
    const Point centre = overlay->imageLoader()->localToGlobal({0, 0});
    const Point start = Spot(knob).point;
    const double radius = Point::distance(start, centre);
    const double angle = std::atan2(start.y - centre.y, start.x - centre.x) + toRadians(degrees);
    stage.drag(knob, Point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, {}, 8);
    return true;
}

} // namespace velmora
