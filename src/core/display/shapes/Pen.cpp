/*
 * Maps design points through a scale and an origin and sends them to the graphics as moves, lines
 * and quadratic curves. Single lines and polygons are both built on path.
 */
#include "core/display/shapes/Pen.h"

#include "platform/display/Graphics.h"

namespace velmora {

void Pen::line(Point from, Point to) const
{
    path({{from.x, from.y}, {to.x, to.y}});
}

void Pen::path(std::initializer_list<Step> steps) const
{
    for (const Step& step : steps) {
        // Compares addresses, not values, so a later step that returns to the first point is still
        // drawn.
        if (&step == steps.begin())
            moveTo(step.end);
        else
            follow(step);
    }
}

void Pen::polygon(std::initializer_list<Step> steps) const
{
    path(steps);
    // An empty list has no first step to read, so the size is checked first.
    if (steps.size() > 0)
        follow(*steps.begin());
}

void Pen::moveTo(Point design) const
{
    const Point start = map(design);
    graphics_.moveTo(start.x, start.y);
}

void Pen::follow(const Step& step) const
{
    const Point end = map(step.end);
    const Point via = map(step.via);
    if (step.curved)
        graphics_.curveTo(via.x, via.y, end.x, end.y);
    else
        graphics_.lineTo(end.x, end.y);
}

} // namespace velmora
