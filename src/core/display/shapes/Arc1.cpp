/*
 * Draws a circular arc as a chain of quadratic curves and records where it starts and ends. draw
 * opens and closes the drawing, and drawArc does the tracing in between.
 */
#include "core/display/shapes/Arc1.h"

namespace velmora {
namespace {

constexpr double FULL_TURN = 360;
constexpr double LONGEST_PIECE = 45;

} // namespace

DESCRIBE(Arc1)
{
    info.field("radius", &Arc1::radius_);
    info.field("initialAngle", &Arc1::initialAngle_);
    info.field("terminalAngle", &Arc1::terminalAngle_);
    info.field("xOffset", &Arc1::xOffset_);
    info.field("yOffset", &Arc1::yOffset_);
    info.property("start_x", &Arc1::start_x);
    info.property("start_y", &Arc1::start_y);
    info.property("end_x", &Arc1::end_x);
    info.property("end_y", &Arc1::end_y);
}

void Arc1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(1);
    lineStyleArray().pixelHinting = true;
}

INSTANCE_PROPERTIES(Arc1, "radius", "initialAngle", "terminalAngle")

void Arc1::draw()
{
    startDraw();
    drawArc();
    endDraw();
}

void Arc1::drawArc()
{
    double sweep = terminalAngle_ - initialAngle_;
    // With a NaN or infinite angle nothing is traced, and the stored ends keep their earlier
    // values.
    if (!isfinite(sweep))
        return;
    // Makes the arc run counter-clockwise: from 90 to 0 the sweep of -90 becomes 270.
    if (sweep < 0)
        sweep -= FULL_TURN * std::floor(sweep / FULL_TURN);

    double from = std::fmod(initialAngle_, FULL_TURN);
    const double last = from + sweep;
    start_ = pointAt(from, radius_);
    graphics().moveTo(start_.x, start_.y);
    // Runs at least once, so end_ is set even for a sweep of 0.
    do {
        // Pieces break at multiples of 45: 30 to 100 is drawn as 30-45, 45-90 and 90-100.
        const double to = min(last, LONGEST_PIECE * (std::floor(from / LONGEST_PIECE) + 1));
        // With its control point this far out, the curve passes through the middle of the piece.
        const Point control = pointAt((from + to) / 2, radius_ * (2 - std::cos(toRadians(to - from) / 2)));
        end_ = pointAt(to, radius_);
        graphics().curveTo(control.x, control.y, end_.x, end_.y);
        from = to;
    } while (from < last);
}

Point Arc1::pointAt(double degrees, double distance) const
{
    const Point centre{xOffset_ + radius_, yOffset_ + radius_};
    // The sine is negated because y grows downwards: radius 25 without offsets puts 90 degrees at
    // (25, 0).
    return centre + Point{std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))} * distance;
}

} // namespace velmora
