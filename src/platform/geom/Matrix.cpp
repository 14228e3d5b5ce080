/*
 * Builds affine transforms step by step, inverts them and carries boxes through them. Each step
 * acts on the result of those before it, so the order of the calls matters.
 */
#include "platform/geom/Matrix.h"

namespace velmora {

Matrix Matrix::gradientBox(double width, double height, double rotation, double tx, double ty)
{
    // The gradient's square, centred on the origin, is turned first, then scaled to the box, then
    // moved to its centre. A width of 163.84 scales by 0.1. Scaling before turning would tilt the
    // box itself.
    Matrix matrix;
    matrix.rotate(rotation);
    matrix.scale(width / (2 * GRADIENT_RADIUS), height / (2 * GRADIENT_RADIUS));
    matrix.translate(tx + width / 2, ty + height / 2);
    return matrix;
}

void Matrix::rotate(double radians)
{
    // Quarter turns come out exact, so that upright boxes stay upright.
    const auto cleaned = [](double value) { return std::abs(value) < 1e-15 ? 0.0 : value; };
    // In doubles the cosine of a quarter turn is about 6e-17, and keepsAxes() compares with zero
    // exactly.
    const double cosine = cleaned(std::cos(radians));
    const double sine = cleaned(std::sin(radians));
    concat({cosine, sine, -sine, cosine, 0, 0});
}

bool Matrix::isInvertible() const
{
    // Zero, subnormal, infinite and NaN determinants are all refused, as inverted() divides by
    // this value.
    return std::isnormal(a * d - b * c);
}

Matrix Matrix::inverted() const
{
    if (!isInvertible())
        return scaling(0, 0);
    const double det = a * d - b * c;
    // With a scale of 2 and tx of 10, det is 4 and the new tx is -20 / 4 = -5, which takes 10 back
    // to 0.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rectangle Matrix::transformBox(const Rectangle& box) const
{
    // The box's two edge vectors are enough: their negative parts move the corner left and up,
    // their absolute values add up to the size. A quarter turn of a 10 by 4 box gives (0, 10) and
    // (-4, 0), so the corner moves 4 left and the size is 4 by 10.
    const auto below0 = [](double value) { return value < 0 ? value : 0.0; };
    const Point corner = transformPoint({box.x, box.y});
    const Point across{a * box.width, b * box.width};
    const Point down{c * box.height, d * box.height};
    return {corner.x + below0(across.x) + below0(down.x), corner.y + below0(across.y) + below0(down.y),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Value ValueTraits<Matrix>::write(const Matrix& m)
{
    return Record{{"a", m.a}, {"b", m.b}, {"c", m.c}, {"d", m.d}, {"tx", m.tx}, {"ty", m.ty}};
}

bool ValueTraits<Matrix>::read(const Value& value, Matrix& matrix)
{
    if (!value.isRecord())
        return false;
    const auto entry = [&](std::string_view key) { return value[key].toNumber(); };
    matrix = {entry("a"), entry("b"), entry("c"), entry("d"), entry("tx"), entry("ty")};
    return true;
}

} // namespace velmora
