#pragma once

#include "platform/object/Callback.h"

#include <optional>
#include <span>

namespace velmora {

class BitmapData;

/// How a JPEG file keeps a picture. The defaults are those of a phone's photo.
struct JpegOptions {
    int quality = 85;
    /// The quality of the two colour planes, when not `quality`: the eye sees a colour's level less sharply than its
    /// brightness, and a photo's colour grain costs as much as its brightness grain once every pixel keeps its own.
    std::optional<int> colourQuality;
    /// A colour for every pixel, rather than one for each square of four.
    bool colourAtEveryPixel = false;
    /// Codes fitted to the picture, which make the file smaller but hold all of the picture's coefficients in memory
    /// while it is written: 36 MB for a twelve-megapixel photo, which the process keeps once it has had it.
    bool fittedCodes = false;
};

/// PNG, JPEG and GIF files to bitmaps, and bitmaps to PNG and JPEG files.
class PictureCodec {
public:
    /// Larger pictures are refused before any memory is spent on them.
    static constexpr int MAX_SIDE = 32'767;
    static constexpr std::int64_t MAX_PIXELS = 128 << 20;

    /// The picture, turned upright by its EXIF tag; of an animation, the first frame. Empty if the file is of another
    /// kind, corrupt or too large.
    static Ref<BitmapData> decode(std::span<const std::uint8_t> file);
    /// The same on another thread; `done` is called in a later turn.
    static void decodeAsync(Bytes file, Callback<const Ref<BitmapData>&> done);

    static Bytes encodePng(const BitmapData& bitmap);
    /// What is transparent comes out white.
    static Bytes encodeJpeg(const BitmapData& bitmap, JpegOptions options = {});
};

} // namespace velmora
