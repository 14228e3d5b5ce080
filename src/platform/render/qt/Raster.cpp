#include "platform/render/qt/Raster.h"

namespace velmora {

namespace {

constexpr double STEPS_PER_PIXEL = 4;

/// Leaves the fraction in `position` and gives the whole pixels.
int splitOffPixels(double& position)
{
    const double stepped = round(position * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
    const int whole = toInt(clamp(std::floor(stepped), -PixelBox::LIMIT, PixelBox::LIMIT));
    position = stepped - whole;
    return whole;
}

} // namespace

Raster Raster::of(const PixelBox& box, const std::function<void(QPainter&)>& paint)
{
    Raster raster{QImage(box.width(), box.height(), QImage::Format_ARGB32_Premultiplied), box};
    if (!raster.image.isNull()) {
        raster.image.fill(0);
        QPainter painter(&raster.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-box.left, -box.top);
        paint(painter);
    }
    return raster;
}

void Raster::blit(QPainter& painter, QPoint shift) const
{
    if (!image.isNull())
        painter.drawImage(QPoint(box.left, box.top) + shift, image);
}

void Raster::recolour(const ColorTransform& transform)
{
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            if (qAlpha(pixel) != 0)
                pixel = qPremultiply(transform.apply(qUnpremultiply(pixel)));
        }
    }
}

Raster& Raster::trim()
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return *this;
    const auto row = [&](int y) {
        return std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    };
    const auto shows = [](QRgb pixel) { return qAlpha(pixel) != 0; };
    int top = 0;
    while (top < image.height() && std::ranges::none_of(row(top), shows))
        ++top;
    if (top == image.height()) {
        image = {};
        box = {box.left, box.top, box.left, box.top};
        return *this;
    }
    int bottom = image.height();
    while (std::ranges::none_of(row(bottom - 1), shows))
        --bottom;
    int left = image.width();
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::span<const QRgb> pixels = row(y);
        const auto first = std::ranges::find_if(pixels, shows);
        if (first == pixels.end())
            continue;
        left = min(left, toInt(first - pixels.begin()));
        right = max(right, toInt(std::find_if(pixels.rbegin(), pixels.rend(), shows).base() - pixels.begin()));
    }
    if (left == 0 && top == 0 && right == image.width() && bottom == image.height())
        return *this;
    image = image.copy(left, top, right - left, bottom - top);
    box = {box.left + left, box.top + top, box.left + right, box.top + bottom};
    return *this;
}

Placement::Placement(const Matrix& matrix) : rest(matrix), shift(splitOffPixels(rest.tx), splitOffPixels(rest.ty)) {}

} // namespace velmora
