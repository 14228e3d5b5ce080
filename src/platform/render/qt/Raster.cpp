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

Placement::Placement(const Matrix& matrix) : rest(matrix), shift(splitOffPixels(rest.tx), splitOffPixels(rest.ty)) {}

} // namespace velmora
