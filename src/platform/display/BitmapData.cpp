/*
 * Keeps pixels in an immutable, shared `Pixels` and replaces that whole object on each edit, so
 * clones go on seeing the old picture. `setPixel32`, `fillRect` and `draw` all edit through
 * `change`, which hands them a writable image, stores the result and then invalidates every
 * `Bitmap` in `viewers_`. A refused size leaves a null image, on which `change` does nothing.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Bitmap.h"
#include "platform/display/qt/Pixels.h"
#include "platform/render/qt/ScenePainter.h"

namespace velmora {

namespace {

// 16384 × 8192 just reaches this limit. The product is taken in 64 bits because 65536 × 65536
// would overflow an `int`.
constexpr std::int64_t MOST_PIXELS = std::int64_t{1} << 27;

// Without an alpha channel the top byte is ignored and the colour is opaque: 0x00FF0000 gives
// solid red.
QColor colourFor(const QImage& image, std::uint32_t argb)
{
    return image.hasAlphaChannel() ? QColor::fromRgba(argb) : QColor::fromRgb(argb);
}

QImage filledImage(int width, int height, bool transparent, std::uint32_t argb)
{
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > MOST_PIXELS)
        return {};
    QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(colourFor(image, argb));
    return image;
}

} // namespace

DESCRIBE(BitmapData)
{
    info.property("width", &BitmapData::width);
    info.property("height", &BitmapData::height);
    info.property("transparent", &BitmapData::transparent);
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : pixels_(std::make_shared<const Pixels>(filledImage(width, height, transparent, fillColor)))
{}

BitmapData::BitmapData(std::shared_ptr<const Pixels> pixels) : pixels_(std::move(pixels)) {}

int BitmapData::width() const
{
    return pixels_->image().width();
}

int BitmapData::height() const
{
    return pixels_->image().height();
}

Rectangle BitmapData::rect() const
{
    return PixelBox{0, 0, width(), height()}.toRectangle();
}

bool BitmapData::transparent() const
{
    return pixels_->image().hasAlphaChannel();
}

// Only the pixels are shared; the clone starts with no viewers of its own.
Ref<BitmapData> BitmapData::clone() const
{
    return make<BitmapData>(pixels_);
}

Colour BitmapData::getPixel(int x, int y) const
{
    return getPixel32(x, y) & 0xFFFFFF;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    const QImage& image = pixels_->image();
    // Transparent images made here store colours multiplied by alpha: 0x80FF0000 is held as
    // 0x80800000 and turned back on reading. A pixel with alpha 0 therefore loses its colour and
    // reads as 0.
    return image.valid(x, y) ? qUnpremultiply(image.pixel(x, y)) : 0;
}

template <class Change>
void BitmapData::change(Change work)
{
    if (pixels_->image().isNull())
        return;
    // Letting go of the old pixels first spares a copy when nothing else shares them.
    QImage image = pixels_->image();
    // Until the new pixels are stored, `width()`, `height()` and `rect()` answer for an empty
    // image. Callers must work out sizes before calling `change`, not inside `work`.
    pixels_ = std::make_shared<const Pixels>(QImage());
    work(image);
    pixels_ = std::make_shared<const Pixels>(std::move(image));
    for (Bitmap* viewer : viewers_)
        viewer->invalidateContent();
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (pixels_->image().valid(x, y))
        change([&](QImage& image) { image.setPixelColor(x, y, colourFor(image, argb)); });
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb)
{
    const QRect box = toQt(PixelBox::nearest(area.intersection(rect())));
    change([&](QImage& image) {
        const QColor colour = colourFor(image, argb);
        QPainter painter(&image);
        // Replaces the pixels, alpha included. The painter's default mode would blend, so filling
        // with a transparent colour would leave the area as it was.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(box, colour);
    });
}

void BitmapData::draw(const Ref<DisplayObject>& source, const Matrix& matrix)
{
    // The source may show this very bitmap, so it is painted before the pixels are touched.
    const PixelBox whole{0, 0, width(), height()};
    RasterCache cache;
    const Raster picture = Raster::of(
        whole, [&](QPainter& painter) { ScenePainter(painter, whole, {cache}).paintInside(*source, matrix, {}); });
    change([&](QImage& image) {
        QPainter painter(&image);
        picture.blit(painter);
    });
}

} // namespace velmora
