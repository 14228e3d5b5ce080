/*
 * Decides when fingers have moved far enough to pan, and by how much since the last report.
 */
#include "platform/input/PanGesture.h"

#include <algorithm>

namespace velmora {

bool PanGesture::pastSlop() const
{
    return std::ranges::any_of(fingers(),
                               [](const Finger& each) { return Point::distance(each.start, each.now) > DEFAULT_SLOP; });
}

void PanGesture::measure(GestureEvent& report) const
{
    // The mean of the fingers' moves: 4 and 0 across report 2.
    Point total;
    for (const Finger& finger : fingers())
        total += finger.now - finger.reported;
    const Point mean = total / static_cast<double>(fingers().size());
    report.offsetX = mean.x;
    report.offsetY = mean.y;
}

} // namespace velmora
