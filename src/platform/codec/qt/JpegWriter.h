#pragma once

#include "platform/codec/PictureCodec.h"
#include "platform/object/Numbers.h"

#include <QImage>

namespace velmora {

/// Writes JPEG files with libjpeg, which, unlike Qt's writer, can give every pixel a colour of its own rather than
/// one for each square of four: the sharp colour edges of a drawing then stay sharp.
class JpegWriter {
public:
    /// The picture, as an opaque baseline JPEG file; empty if libjpeg refuses it.
    static Bytes write(const QImage& image, JpegOptions options);
};

} // namespace velmora
