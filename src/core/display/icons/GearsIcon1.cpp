/*
 * Traces a gear outline in units of a twentieth of the shorter side, then paints a disc over its
 * middle. The hole is therefore a second fill in its own colour, not a gap in the gear.
 */
#include "core/display/icons/GearsIcon1.h"

#include "core/utils/kyColour.h"

namespace velmora {
namespace {

constexpr double UNITS_ACROSS = 20;
constexpr double HOLE_RADIUS = 2;

// The farthest corner lies just under 10 units from the centre, so the gear fits the 20 units
// across.
void traceTeeth(Graphics& graphics, Point centre, double unit)
{
    const double root2 = std::numbers::sqrt2;
    const double reach = 4 + std::sqrt(34.0);
    // The two teeth between straight below and straight right; the other six are quarter turns of them.
    std::array<Point, 6> corners{{{root2, reach}, {6, 8}, {2 * root2, 2 * root2}, {8, 6}, {reach, root2}, {4, 0}}};

    graphics.moveTo(centre.x, centre.y + 4 * unit);
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (Point& corner : corners) {
            graphics.lineTo(centre.x + corner.x * unit, centre.y + corner.y * unit);
            // Turns the corner by a quarter for the next pass. The last one goes from (4, 0) to
            // (0, 4) by the fourth pass, which is where the outline began.
            corner = {corner.y, -corner.x};
        }
    }
}

} // namespace

DESCRIBE(GearsIcon1)
{
    info.field("innerCircleFillAlpha", &GearsIcon1::innerCircleFillAlpha_);
    info.field("innerCircleRadius", &GearsIcon1::innerCircleRadius_);
    info.field("innerCircleFillColour", &GearsIcon1::innerCircleFillColour_);
}

void GearsIcon1::construct()
{
    Super::construct();
    setFillColour(kyColour::BLACK);
    setOutlineColour(kyColour::BLACK);
}

INSTANCE_PROPERTIES(GearsIcon1, "innerCircleFillColour")

void GearsIcon1::draw()
{
    const Point centre{drawWidth() / 2, drawHeight() / 2};
    const double unit = min(drawWidth(), drawHeight()) / UNITS_ACROSS;

    startDraw();
    traceTeeth(graphics(), centre, unit);
    graphics().beginFill(innerCircleFillColour_, innerCircleFillAlpha_);
    // An icon of 100 by 60 has a unit of 3 and so a hole radius of 6, unless a radius is set.
    graphics().drawCircle(centre.x, centre.y, innerCircleRadius_ != 0 ? innerCircleRadius_ : HOLE_RADIUS * unit);
    endDraw();
}

} // namespace velmora
