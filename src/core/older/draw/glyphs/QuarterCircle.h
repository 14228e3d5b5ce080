#pragma once

#include <numbers>

namespace velmora::older {

/// A quarter of the unit circle as two quadratic pieces.
struct QuarterCircle {
    /// Either coordinate of the point at 45 degrees, where the pieces meet.
    static constexpr double MIDDLE = std::numbers::sqrt2 / 2;
    /// How far along the tangent at either end the control point lies: the tangent of 22.5 degrees.
    static constexpr double CONTROL = std::numbers::sqrt2 - 1;
};

} // namespace velmora::older
