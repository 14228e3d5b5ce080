/*
 * Brings an image to one of two 32-bit formats, then makes its halvings on demand, each from the
 * one before, and keeps them for later calls.
 */
#include "platform/display/qt/Pixels.h"

#include "platform/object/PaintingBand.h"

namespace velmora {

Pixels::Pixels(QImage image) : image_(std::move(image))
{
    const auto format = image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image_.format() != format)
        image_.convertTo(format);
    image_.setDevicePixelRatio(1);
}

const QImage& Pixels::reducedFor(double scale) const
{
    const QImage* level = &image_;
    // At scale 0.2 an image 100 pixels wide goes to 50 (scale 0.4), then to 25 (scale 0.8), which
    // still covers the 20 needed.
    for (std::size_t depth = 0; scale <= 0.5 && level->width() > 1 && level->height() > 1; ++depth, scale *= 2) {
        if (depth == halvings_.size()) {
            refuseOnBand("makes a reduced copy of a picture");
            // Growing a deque at its end leaves references to its elements valid, so levels
            // returned earlier survive.
            halvings_.push_back(level->scaled((level->width() + 1) / 2, (level->height() + 1) / 2,
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        level = &halvings_[depth];
    }
    return *level;
}

Ref<BitmapData> toBitmapData(QImage image)
{
    return make<BitmapData>(std::make_shared<const Pixels>(std::move(image)));
}

QImage toQImage(const BitmapData& bitmapData)
{
    return bitmapData.pixels()->image();
}

} // namespace velmora
