#pragma once

#include "platform/display/BitmapData.h"

#include <QImage>

#include <deque>

namespace velmora {

/// An unchanging image in a format that paints quickly, with the reduced copies it is painted from.
class Pixels {
public:
    explicit Pixels(QImage image);

    const QImage& image() const { return image_; }
    /// The smallest of the image and its repeated halvings that still has `scale` times its size.
    const QImage& reducedFor(double scale) const;

private:
    QImage image_;
    mutable std::deque<QImage> halvings_;
};

/// Shares the image's memory when it is `Format_RGB32` or `Format_ARGB32_Premultiplied`.
Ref<BitmapData> toBitmapData(QImage image);
/// In one of those two formats.
QImage toQImage(const BitmapData& bitmapData);

} // namespace velmora
