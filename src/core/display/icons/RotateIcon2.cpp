/*
 * Adds two barbs to each end of the arc drawn by the base class. The base drawArc has to run
 * first, because the barbs start at the end points it stores.
 */
#include "core/display/icons/RotateIcon2.h"

#include "core/display/shapes/LineSegment1.h"

namespace velmora {
namespace {

constexpr double FULL_TURN = 360;

/// A positive whole number of turns counts as 360, not as 0.
double withinOneTurn(double degrees)
{
    // Rounding down also lifts negative angles into range: -90 becomes -90 + 360 = 270.
    const double rest = degrees - FULL_TURN * std::floor(degrees / FULL_TURN);
    return rest == 0 && degrees > 0 ? FULL_TURN : rest;
}

} // namespace

DESCRIBE(RotateIcon2)
{
    info.field("arrowWidth", &RotateIcon2::arrowWidth_);
    info.field("arrowHeight", &RotateIcon2::arrowHeight_);
}

void RotateIcon2::construct()
{
    Super::construct();
    setTerminalAngle(90);
}

void RotateIcon2::drawArc()
{
    Super::drawArc();
    const Point start{start_x(), start_y()};
    const Point end{end_x(), end_y()};
    const double spread = arrowHeight_ / 2;
    // The end barbs reach right up to a half turn and left beyond it: 90 gives +6, 270 and 360
    // give -6.
    const double behindEnd = withinOneTurn(terminalAngle()) > FULL_TURN / 2 ? -arrowWidth_ : arrowWidth_;

    // Without this, each redraw would pile four more barbs on the old ones.
    parts_.removeAll();
    startLine1_ = addBarb(start, {spread, -arrowWidth_});
    startLine2_ = addBarb(start, {-spread, -arrowWidth_});
    endLine1_ = addBarb(end, {behindEnd, -spread});
    endLine2_ = addBarb(end, {behindEnd, spread});
}

Ref<LineSegment1> RotateIcon2::addBarb(Point tip, Point reach)
{
    return parts_.add<LineSegment1>(this, {{"x", tip.x},
                                           {"y", tip.y},
                                           {"drawWidth", reach.x},
                                           {"drawHeight", reach.y},
                                           {"lineStyleArrayInit", lineStyleArrayInit()}});
}

} // namespace velmora
