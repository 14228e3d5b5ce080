#include "platform/time/Easing.h"

#include <cmath>

namespace velmora {

namespace {

/// A fall and three rebounds, each a parabola a quarter as high as the one before.
double bounceOut(double t)
{
    constexpr double span = 2.75;
    const auto arc = [t](double apex, double depth) { return std::pow(t * span - apex, 2) + 1 - depth; };
    if (t < 1 / span)
        return arc(0, 1);
    if (t < 2 / span)
        return arc(1.5, 1.0 / 4);
    if (t < 2.5 / span)
        return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

} // namespace

double ease(Easing easing, double t)
{
    switch (easing) {
    case Easing::linear:
        break;
    case Easing::quadIn:
        return t * t;
    case Easing::quadOut:
        return 1 - std::pow(1 - t, 2);
    case Easing::strongOut:
        return 1 - std::pow(1 - t, 5);
    case Easing::bounceOut:
        return bounceOut(t);
    }
    return t;
}

} // namespace velmora
