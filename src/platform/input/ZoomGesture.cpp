#include "platform/input/ZoomGesture.h"

namespace velmora {

bool ZoomGesture::pastSlop() const
{
    return std::abs(spread(&Finger::now) - spread(&Finger::start)) >= DEFAULT_SLOP;
}

void ZoomGesture::measure(GestureEvent& report) const
{
    report.scaleX = report.scaleY = spread(&Finger::now) / spread(&Finger::reported);
}

/// At least one pixel, so that fingers that meet give no zero or endless scale.
double ZoomGesture::spread(Point Finger::*when) const
{
    return max(1, Point::distance(fingers()[0].*when, fingers()[1].*when));
}

} // namespace velmora
