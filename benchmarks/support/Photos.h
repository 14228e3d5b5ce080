#pragma once

#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"

#include <fstream>
#include <optional>
#include <string>

namespace velmora::bench {

/// The photos that the picture benchmarks load: five of twelve megapixels, as from a phone.
constexpr int PHOTO_WIDTH = 4000;
constexpr int PHOTO_HEIGHT = 3000;
constexpr int PHOTOS = 5;

/// The resident memory of the process, in megabytes.
inline double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Writes photo number `photo` as a JPEG file in the documents folder: the given pixels, or else a flat colour of
/// its own, with the upper left quarter in another colour. Empty when the file could not be written.
inline std::optional<File> writePhoto(int photo, Ref<BitmapData> pixels = nullptr)
{
    if (!pixels)
        pixels = make<BitmapData>(PHOTO_WIDTH, PHOTO_HEIGHT, false, 0xFF336699 + 0x101010 * photo);
    pixels->fillRect({0, 0, PHOTO_WIDTH / 2.0, PHOTO_HEIGHT / 2.0}, 0xFFCC8844);
    const File folder = File::documentsDirectory();
    const File file = folder.resolvePath("photo" + std::to_string(photo) + ".jpg");
    if (!folder.createDirectory() || !file.writeBytes(PictureCodec::encodeJpeg(*pixels)))
        return std::nullopt;
    return file;
}

} // namespace velmora::bench
