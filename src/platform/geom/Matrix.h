#pragma once

#include "platform/geom/Rectangle.h"

namespace velmora {

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Before its matrix applies, a gradient runs from minus this to plus this, or out to this radius.
    static constexpr double GRADIENT_RADIUS = 819.2;

    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// The matrix of a gradient that spans the box at (tx, ty), turned within it by `rotation` radians.
    static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);
    void createGradientBox(double width, double height, double rotation = 0, double left = 0, double top = 0)
    {
        *this = gradientBox(width, height, rotation, left, top);
    }

    /// Each of these adds a step after the present ones.
    void translate(double dx, double dy) { concat(translation(dx, dy)); }
    void scale(double sx, double sy) { concat(scaling(sx, sy)); }
    void rotate(double radians);
    void concat(const Matrix& next) { *this = then(next); }

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const
    {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    /// A transform that flattens the plane has no inverse; the result then sends every point to the origin.
    Matrix inverted() const;
    bool isInvertible() const;
    /// Whether upright boxes stay upright boxes.
    bool keepsAxes() const { return (b == 0 && c == 0) || (a == 0 && d == 0); }
    /// How much longer a step along x, or along y, becomes.
    double stretchX() const { return std::sqrt(a * a + b * b); }
    double stretchY() const { return std::sqrt(c * c + d * d); }

    Point transformPoint(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box round the transformed rectangle.
    Rectangle transformBox(const Rectangle& box) const;

    bool operator==(const Matrix&) const = default;
};

/// In a bag, a record of "a", "b", "c", "d", "tx" and "ty".
template <>
struct ValueTraits<Matrix> {
    static Value write(const Matrix& matrix);
    static bool read(const Value& value, Matrix& matrix);
};

} // namespace velmora
