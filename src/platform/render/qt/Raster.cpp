/*
 * Paints into premultiplied images, cuts them down to what shows and copies them onto a painter.
 * `Raster::of` makes the image, `trim` crops it and then looks for a clear box round its middle,
 * and `blit` draws only the parts round that box. `Placement` splits a transform so that a raster
 * made at one fraction of a pixel can be blitted at many whole-pixel shifts.
 */
#include "platform/render/qt/Raster.h"

namespace velmora {

namespace {

constexpr double STEPS_PER_PIXEL = 4;

/// Leaves the fraction in `position` and gives the whole pixels.
int splitOffPixels(double& position)
{
    // Rounding to quarters before taking the floor keeps the fraction below one: 2.9 becomes 3.0,
    // thus 3 pixels and 0, and -0.3 becomes -0.25, thus -1 pixel and 0.75.
    const double stepped = round(position * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
    const int whole = toInt(clamp(std::floor(stepped), -PixelBox::LIMIT, PixelBox::LIMIT));
    position = stepped - whole;
    return whole;
}

/// A hole is passed over when it holds at least this share of the image, and this many pixels: each part round it is
/// one more blit, which costs as much as mixing some three thousand transparent pixels.
constexpr std::int64_t LEAST_HOLE_SHARE = 2;
constexpr std::int64_t LEAST_HOLE_AREA = 100 * 100;

bool isClear(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

/// The transparent box round the middle of the image, as wide as the transparent stretch of its middle row and as tall
/// as that stretch stays transparent; empty when the middle shows.
PixelBox holeInTheMiddle(const QImage& image)
{
    const auto row = [&](int y) {
        return std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    };
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    const std::span<const QRgb> middle = row(middleY);
    if (!isClear(middle[middleX]))
        return {};
    int left = middleX;
    while (left > 0 && isClear(middle[left - 1]))
        --left;
    int right = middleX + 1;
    while (right < image.width() && isClear(middle[right]))
        ++right;
    // A row counts only when it is clear across the whole stretch of the middle row. The stretch
    // is not narrowed to gain height, so this need not be the largest clear box.
    const auto clearAcross = [&](int y) { return std::ranges::all_of(row(y).subspan(left, right - left), isClear); };
    int top = middleY;
    while (top > 0 && clearAcross(top - 1))
        --top;
    int bottom = middleY + 1;
    while (bottom < image.height() && clearAcross(bottom))
        ++bottom;
    return {left, top, right, bottom};
}

} // namespace

Raster Raster::of(const PixelBox& box, const std::function<void(QPainter&)>& paint)
{
    Raster raster{QImage(box.width(), box.height(), QImage::Format_ARGB32_Premultiplied), box};
    if (!raster.image.isNull()) {
        raster.image.fill(0);
        QPainter painter(&raster.image);
        painter.setRenderHint(QPainter::Antialiasing);
        // `paint` draws in the coordinates that the box is given in; the shift brings the box's
        // corner to the image's origin.
        painter.translate(-box.left, -box.top);
        paint(painter);
    }
    return raster;
}

void Raster::blit(QPainter& painter, QPoint shift) const
{
    if (image.isNull())
        return;
    const QPoint at = QPoint(box.left, box.top) + shift;
    if (hole.isEmpty())
        return painter.drawImage(at, image);
    // Two strips of full width above and below the hole, then the pieces to its left and right.
    // They do not overlap, so no translucent pixel is mixed in twice.
    for (const PixelBox& part :
         {PixelBox{0, 0, image.width(), hole.top}, PixelBox{0, hole.bottom, image.width(), image.height()},
          PixelBox{0, hole.top, hole.left, hole.bottom}, PixelBox{hole.right, hole.top, image.width(), hole.bottom}}) {
        if (!part.isEmpty())
            painter.drawImage(at + QPoint(part.left, part.top), image, toQt(part));
    }
}

void Raster::recolour(const ColorTransform& transform)
{
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // Clear pixels stay clear whatever the transform, so a hole found earlier still holds.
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
        // The base of a reverse iterator lies one past the pixel it refers to, so `right` is
        // exclusive: pixels showing from 3 to 6 give 3 and 7.
        right = max(right, toInt(std::find_if(pixels.rbegin(), pixels.rend(), shows).base() - pixels.begin()));
    }
    if (left != 0 || top != 0 || right != image.width() || bottom != image.height()) {
        image = image.copy(left, top, right - left, bottom - top);
        box = {box.left + left, box.top + top, box.left + right, box.top + bottom};
    }
    const PixelBox middle = holeInTheMiddle(image);
    // A clear middle of 100 by 100 in an image of 200 by 100 just passes both tests.
    const bool worthIt = middle.area() >= LEAST_HOLE_AREA &&
                         middle.area() * LEAST_HOLE_SHARE >= std::int64_t{image.width()} * image.height();
    hole = worthIt ? middle : PixelBox{};
    return *this;
}

// `rest` is declared before `shift` and so is copied first; splitting then takes the whole pixels
// out of that copy.
Placement::Placement(const Matrix& matrix) : rest(matrix), shift(splitOffPixels(rest.tx), splitOffPixels(rest.ty)) {}

} // namespace velmora
