#include "platform/input/WheelSteps.h"

#include "platform/object/Numbers.h"

#include <cmath>

namespace velmora {

namespace {

/// Rounding errors must not hold back the last step of a notch that came in fractions.
constexpr double ROUNDING_ALLOWANCE = 1e-9;

} // namespace

int WheelSteps::take(double amount)
{
    if (amount * remainder_ < 0)
        remainder_ = 0;
    remainder_ += amount;
    const int steps = toInt(remainder_ + std::copysign(ROUNDING_ALLOWANCE, remainder_));
    remainder_ -= steps;
    return steps;
}

} // namespace velmora
