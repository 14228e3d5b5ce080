/*
 * Traces curved arrows into an icon's graphics and supplies the properties of a straight import
 * arrow. The curves are written as shares of a design space, which arrowPen() stretches to the
 * icon's size.
 */
#include "core/display/icons/IconFigures.h"

#include "core/display/DrawPrimitive1.h"
#include "core/display/shapes/Pen.h"

namespace velmora::iconFigures {
namespace {

// The curved arrows take up only this band of their design space.
constexpr double ARROWS_HEIGHT = 0.7055;
// Moves the top of the band, near 0.10, to 0. At a height of 100 a design y of 0.55 becomes 0.55 *
// 100 / 0.7055 - 14.15, about 63.8.
constexpr double ARROWS_LIFT = 0.1415;

Pen arrowPen(DrawPrimitive1& icon, double downward)
{
    const double height = icon.drawHeight();
    return Pen(icon.graphics(), {icon.drawWidth(), downward * height / ARROWS_HEIGHT}, {0, -ARROWS_LIFT * height});
}

void traceLower(const Pen& pen)
{
    // The last row returns to the first point and so closes the outline.
    pen.path({{0.10, 0.61},
              {0.75, 0.57, 0.46, 0.79},
              {0.65, 0.49},
              {0.96, 0.37, 0.84, 0.50},
              {0.94, 0.72, 1.01, 0.57},
              {0.86, 0.65},
              {0.10, 0.61, 0.50, 0.98}});
}

} // namespace

void traceUpperArrow(DrawPrimitive1& icon)
{
    arrowPen(icon, 1).path({{0.02, 0.55},
                            {0.06, 0.18, -0.02, 0.28},
                            {0.15, 0.30},
                            {0.85, 0.30, 0.46, -0.10},
                            {0.25, 0.35, 0.55, 0.14},
                            {0.35, 0.41},
                            {0.02, 0.55, 0.15, 0.46}});
}

void traceLowerArrow(DrawPrimitive1& icon)
{
    traceLower(arrowPen(icon, 1));
}

void traceMirroredLowerArrow(DrawPrimitive1& icon)
{
    // Negates the vertical scale but not the lift, so both lower arrows share one outline.
    traceLower(arrowPen(icon, -1));
}

Bag importArrowBag(const DrawPrimitive1& icon, double heightShare)
{
    // The arrow is centred, with 0.325 of the width on either side, and its foot stays on the
    // bottom edge: at a height of 100, a share of 0.6 gives y 40 and height 60.
    return {{"x", 0.325 * icon.drawWidth()},
            {"y", (1 - heightShare) * icon.drawHeight()},
            {"drawWidth", 0.35 * icon.drawWidth()},
            {"drawHeight", heightShare * icon.drawHeight()},
            {"direction", "up"},
            {"fillColour", icon.outlineColour()},
            {"bodyWidthPercentage", 0.5},
            {"bodyLengthPercentage", 0.4}};
}

} // namespace velmora::iconFigures
