/*
 * Turns a drawing's ink into a Qt brush, with the colour transform already applied to its colours
 * or pixels. `brushFor` picks the overload for the kind of ink: gradients and bitmaps also carry
 * the matrix as the brush's transform, while plain colours ignore it.
 */
#include "platform/render/qt/Brushes.h"

#include "platform/display/qt/Pixels.h"
#include "platform/render/qt/Raster.h"

namespace velmora {

namespace {

using Stop = GradientFill::Stop;

QColor toQt(Colour rgb, double alpha, const ColorTransform& colour)
{
    // Alpha goes into the top byte before the transform, which thus sees all four channels: red at
    // alpha 0.5 goes in as 0x80FF0000.
    return QColor::fromRgba(colour.apply(toUint(round(alpha * 255)) << 24 | (rgb & 0xFFFFFF)));
}

double toLinearLight(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double fromLinearLight(double light)
{
    return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
}

// Only the colour channels pass through linear light; position and alpha are interpolated as they
// are. Halfway from black to white gives 188 a channel, not 128.
Stop blendInLinearLight(const Stop& from, const Stop& to, double t)
{
    Colour blend = 0;
    for (const int shift : {16, 8, 0}) {
        const auto light = [shift](Colour rgb) { return toLinearLight((rgb >> shift & 0xFF) / 255.0); };
        blend |= toUint(round(255 * fromLinearLight(std::lerp(light(from.color), light(to.color), t)))) << shift;
    }
    return {std::lerp(from.position, to.position, t), blend, std::lerp(from.alpha, to.alpha, t)};
}

QGradientStops stopsOf(const GradientFill& fill, const ColorTransform& colour)
{
    constexpr int LINEAR_LIGHT_STEPS = 24;
    // Two stops at one place make a sharp edge; Qt wants them apart.
    constexpr double STOP_GAP = 1e-7;
    QGradientStops stops;
    const auto add = [&](const Stop& stop) {
        // Shrinking the positions slightly leaves room below 1 for the gaps. Two stops at 0.5,
        // added second and third, land at 0.4995001 and 0.4995002.
        const double position = stop.position * (1 - 1e-3) + static_cast<double>(stops.size()) * STOP_GAP;
        stops.append({min(position, 1), toQt(stop.color, stop.alpha, colour)});
    };
    const Stop* previous = nullptr;
    for (const Stop& stop : fill.stops) {
        if (previous && fill.interpolation == InterpolationMethod::LinearRgb) {
            for (int step = 1; step < LINEAR_LIGHT_STEPS; ++step)
                add(blendInLinearLight(*previous, stop, static_cast<double>(step) / LINEAR_LIGHT_STEPS));
        }
        add(stop);
        previous = &stop;
    }
    return stops;
}

QBrush brush(const GradientFill& fill, const Matrix& matrix, const ColorTransform& colour)
{
    // Qt takes a very small determinant for none, so its gradient spans -1 to 1 and the matrix does the rest.
    constexpr double RADIUS = Matrix::GRADIENT_RADIUS;
    const Matrix placed = Matrix::scaling(RADIUS, RADIUS).then(fill.matrix).then(matrix);
    // A flattened gradient cannot be mapped back, so its last colour stands for it; this needs at
    // least one stop.
    if (!placed.isInvertible())
        return toQt(fill.stops.back().color, fill.stops.back().alpha, colour);

    // Indexed by the fill's spread, so the order must match that enum's values.
    constexpr std::array SPREADS{QGradient::PadSpread, QGradient::ReflectSpread, QGradient::RepeatSpread};
    const auto finish = [&](QGradient&& gradient) {
        gradient.setStops(stopsOf(fill, colour));
        gradient.setSpread(SPREADS[static_cast<std::size_t>(fill.spread)]);
        QBrush result(gradient);
        result.setTransform(velmora::toQt(placed));
        return result;
    };
    if (fill.type == GradientType::Linear)
        return finish(QLinearGradient(-1, 0, 1, 0));
    // The focal point lies on the x axis of the unit circle: a ratio of -0.5 puts it halfway to
    // the left edge.
    return finish(QRadialGradient(0, 0, 1, fill.focalPointRatio, 0));
}

QBrush brush(const BitmapFill& fill, const Matrix& matrix, const ColorTransform& colour)
{
    Raster texture{fill.pixels->image(), {}};
    // An identity transform skips the conversion and uses the pixels as they are.
    if (colour != ColorTransform()) {
        texture.image.convertTo(QImage::Format_ARGB32_Premultiplied);
        texture.recolour(colour);
    }
    QBrush result(texture.image);
    result.setTransform(velmora::toQt(fill.matrix.then(matrix)));
    return result;
}

// Takes any ink without an overload of its own, provided that it has a colour and an alpha.
template <class Plain>
QBrush brush(const Plain& ink, const Matrix&, const ColorTransform& colour)
{
    return toQt(ink.color, ink.alpha, colour);
}

} // namespace

QBrush brushFor(const Ink& ink, const Matrix& matrix, const ColorTransform& colour)
{
    return std::visit([&](const auto& style) { return brush(style, matrix, colour); }, ink);
}

} // namespace velmora
