#include "core/display/shapes/HopDirected3.h"

#include "core/display/shapes/Triangle1.h"
#include "core/utils/SystemUtil.h"

namespace velmora {
namespace {

constexpr double HAIRLINE = 0;

/// Grows with the line's thickness, but stays in proportion to a short hop.
double headSide(double length, double thickness)
{
    const double button = SystemUtil::getButtonSize();
    const double boldness = min(1, 4 * thickness / button);
    const double smallest = max(0.1 * button, 2 * thickness);
    const double largest = max(2 * thickness, (0.2 + 0.3 * boldness) * button);
    return clamp(0.3 * std::abs(length), smallest, largest);
}

} // namespace

DESCRIBE(HopDirected3) {}

void HopDirected3::draw()
{
    const double side = headSide(hopLength(), outlineThickness());
    drawArrowhead(side, HAIRLINE);

    // Worked out from the head's own placement, since a way through the stage fails while the hop is scaled to nothing.
    const double turn = toRadians(arrowLayer()->rotation());
    const Point lineEnd =
        Point{arrowLayer()->x(), arrowLayer()->y()} + Point{-std::sin(turn), std::cos(turn)} * (side / 2);
    setShoreUpDistanceX(drawWidth() - lineEnd.x);
    setShoreUpDistanceY(drawHeight() - lineEnd.y);
    Super::draw();
}

} // namespace velmora
