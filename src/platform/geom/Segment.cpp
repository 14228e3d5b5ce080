#include "platform/geom/Segment.h"

namespace velmora {

namespace {

/// Where along a cubic one coordinate turns round; entries outside 0..1, and NaN, stand for none.
std::array<double, 2> turningPoints(double p0, double p1, double p2, double p3)
{
    const double a = p3 - 3 * p2 + 3 * p1 - p0;
    const double b = 2 * (p2 - 2 * p1 + p0);
    const double c = p1 - p0;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return {NaN, NaN};
    // This form of the roots stays exact when the curve is really a quadratic and `a` vanishes.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    return {a != 0 ? q / a : NaN, q != 0 ? c / q : NaN};
}

} // namespace

Segment Segment::line(Point from, Point to)
{
    return {from, from, to, to,
            Rectangle::fromEdges(min(from.x, to.x), min(from.y, to.y), max(from.x, to.x), max(from.y, to.y))};
}

Segment Segment::curve(Point from, Point control1, Point control2, Point to)
{
    constexpr double END_MARGIN = 1e-6;
    Segment segment = line(from, to);
    segment.control1 = control1;
    segment.control2 = control2;
    segment.curved = true;
    for (const auto axis : {&Point::x, &Point::y}) {
        for (const double t : turningPoints(from.*axis, control1.*axis, control2.*axis, to.*axis)) {
            if (t > END_MARGIN && t < 1 - END_MARGIN) {
                const Point extreme = segment.at(t);
                segment.box = segment.box.united({extreme.x, extreme.y, 0, 0});
            }
        }
    }
    return segment;
}

Point Segment::at(double t) const
{
    const double u = 1 - t;
    return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
}

} // namespace velmora
