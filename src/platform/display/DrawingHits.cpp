/*
 * Tests a point against the recorded segments of a drawing, with fills and strokes handled apart.
 * A fill is tested in the drawing's own space by counting the edges that a ray from the point
 * crosses. A stroke is tested on the stage, because its width is only known there. Both walk the
 * runs in `runs_`, where a run with a line is a stroke and one without is a fill, and use boxes to
 * skip what cannot be hit.
 */
#include "platform/display/Drawing.h"

#include <algorithm>

namespace velmora {

namespace {

/// Whether the line crosses the ray that runs to the right from the point.
bool crossesRay(Point from, Point to, Point point)
{
    // Equality counts as not above, so a corner exactly level with the point is counted once by a
    // path passing through it, and a level edge never reaches the division.
    if ((from.y > point.y) == (to.y > point.y))
        return false;
    // From (0, 0) to (4, 4) with the point (1, 2), the line is at x = 2 on that height; 1 < 2, so
    // it counts.
    return point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
}

// Needs at least one segment, which `fillsContain` checks before the call.
bool encloses(std::span<const Segment> segments, Point point)
{
    bool inside = false;
    const auto count = [&](Point from, Point to) { inside ^= crossesRay(from, to, point); };
    Point start = segments.front().from;
    Point pen = start;
    for (const Segment& segment : segments) {
        if (segment.startsPath) {
            // An open sub-path is closed here by a straight edge, or the count would come out
            // wrong; the last one is closed after the loop.
            count(pen, start);
            start = segment.from;
        }
        segment.flatten(count);
        pen = segment.to;
    }
    count(pen, start);
    return inside;
}

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

/// A stroke under test: everything is compared on the stage, where its width is known.
struct StrokeProbe {
    Point stagePoint;
    const Matrix& toStage;
    double halfWidth;

    /// A flat end stops at its point; any other end or corner reaches half the width past it.
    bool covers(const Segment& segment, bool flatStart, bool flatEnd) const
    {
        bool covered = false;
        segment.flatten([&](Point from, Point to) {
            const Point start = toStage.transformPoint(from);
            const Point step = toStage.transformPoint(to) - start;
            // The position of the nearest point along the line, 0 at its start and 1 at its end. A
            // line without length would divide by zero, so it is treated as its start point.
            const double t = step == Point{} ? 0 : dot(stagePoint - start, step) / dot(step, step);
            if ((t < 0 && flatStart) || (t > 1 && flatEnd))
                return;
            covered |= Point::distance(stagePoint, start + step * clamp(t, 0, 1)) <= halfWidth;
        });
        return covered;
    }
};

} // namespace

bool Drawing::fillsContain(Point point) const
{
    return std::any_of(runs_.begin(), runs_.end(), [&](const Run& run) {
        return !run.line() && run.first != run.end && run.box.containsPoint(point) && encloses(segmentsOf(run), point);
    });
}

bool Drawing::strokesContain(Point stagePoint, const Matrix& toStage) const
{
    // The matrix must be invertible; `HitTester::search` rejects others before it gets here.
    const Matrix toLocal = toStage.inverted();
    for (const Run& run : runs_) {
        if (!run.line())
            continue;
        const StrokeProbe probe{stagePoint, toStage, View{toStage}.widthOf(*run.line()) / 2};
        const Rectangle near =
            toLocal.transformBox(Rectangle{stagePoint.x, stagePoint.y}.inflated(probe.halfWidth, probe.halfWidth));
        if (!near.touches(run.box))
            continue;
        // Ends are cut flat only on a run without closed paths, and then only at the first and
        // last segment of each path, so corners between segments stay covered.
        const bool flat = run.line()->caps == CapsStyle::None && !run.hasClosedPath;
        for (std::size_t i = run.first; i < run.end; ++i) {
            const Segment& segment = segments_[i];
            if (!near.touches(segment.box))
                continue;
            const bool endsPath = i + 1 == run.end || segments_[i + 1].startsPath;
            if (probe.covers(segment, flat && segment.startsPath, flat && endsPath))
                return true;
        }
    }
    return false;
}

} // namespace velmora
