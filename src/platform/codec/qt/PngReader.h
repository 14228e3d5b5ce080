#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace velmora {

/// Reads PNG files with libpng, which reads every kind that PNG allows: bit depths 1 to 16, palettes, grey,
/// transparency by a transparent colour or by alpha, interlacing. A file's gamma is taken to the screen's sRGB; a
/// colour profile is handed on with the image, for the caller to convert it.
class PngReader {
public:
    /// The picture in `Format_RGBA8888`, or `Format_RGBX8888` when it has no transparency; null if the file is no
    /// PNG, is corrupt or has more than `maxSide` pixels to a side or `maxPixels` in all.
    static QImage read(std::span<const std::uint8_t> file, int maxSide, std::int64_t maxPixels);
};

} // namespace velmora
