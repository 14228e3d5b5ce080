#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// 24-bit RGB.
using Colour = std::uint32_t;
using Bytes = std::vector<std::uint8_t>;

/// Stands for "unset" wherever a real is expected.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();
inline constexpr double PI = std::numbers::pi;

using std::isfinite;
using std::isnan;

/// The nearest whole number; halves go up, also below zero.
inline double round(double value)
{
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

/// Cuts toward zero and wraps into 32 bits; what is not finite gives 0.
std::uint32_t toUint(double value);
inline int toInt(double value)
{
    return static_cast<int>(toUint(value));
}

/// The smaller value, or NaN when either is NaN.
inline double min(double a, double b)
{
    return isnan(a) || a < b ? a : b;
}

/// The larger value, or NaN when either is NaN.
inline double max(double a, double b)
{
    return isnan(a) || a > b ? a : b;
}

/// `value` held between the limits; `low` wins when they cross, and NaN is passed on.
inline double clamp(double value, double low, double high)
{
    return max(low, min(high, value));
}

inline constexpr double toRadians(double degrees)
{
    return degrees * PI / 180;
}

inline constexpr double toDegrees(double radians)
{
    return radians * 180 / PI;
}

/// The shortest text that reads back as the same number, in any locale: "3", "0.1", "1e+21", "NaN", "Infinity".
std::string numberText(double value);

/// The number with exactly `decimals` digits after the point; exact halves go away from zero.
std::string fixedText(double value, int decimals);

/// The number that the whole text spells (decimal, "0x" hexadecimal or "Infinity"); blank gives 0, anything else NaN.
double parseNumber(std::string_view text);

} // namespace velmora
