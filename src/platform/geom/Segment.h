#pragma once

#include "platform/geom/Matrix.h"

namespace velmora {

/// One step of a path: a straight line or a cubic curve.
struct Segment {
    Point from;
    Point control1;
    Point control2;
    Point to;
    /// Tight round the line or curve.
    Rectangle box;
    bool curved = false;
    /// Whether the pen was lifted before it.
    bool startsPath = false;

    static Segment line(Point from, Point to);
    static Segment curve(Point from, Point control1, Point control2, Point to);

    /// Whether it is a horizontal or vertical line.
    bool isUpright() const { return !curved && (from.x == to.x || from.y == to.y); }
    Point at(double t) const;

    /// Calls `visit(from, to)` for each of the short lines that stand for it.
    template <class Visit>
    void flatten(Visit visit) const
    {
        constexpr int CURVE_STEPS = 24;
        Point start = from;
        for (int step = 1; curved && step < CURVE_STEPS; ++step) {
            const Point end = at(static_cast<double>(step) / CURVE_STEPS);
            visit(start, end);
            start = end;
        }
        visit(start, to);
    }
};

} // namespace velmora
