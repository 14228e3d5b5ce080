/*
 * Provides plain value arithmetic on pairs of doubles; each operator works on both coordinates
 * alike, and the compound forms reuse the binary ones.
 */
#pragma once

#include <cmath>

namespace velmora {

/// A position or an offset in pixels, y pointing down.
struct Point {
    double x = 0;
    double y = 0;

    // `std::hypot` avoids the overflow that squaring large coordinates could cause; an offset of 3
    // and 4 gives 5.
    double length() const { return std::hypot(x, y); }
    static double distance(Point a, Point b) { return (a - b).length(); }

    // Compares exactly, without tolerance; a point with a NaN coordinate does not even equal
    // itself.
    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

} // namespace velmora
