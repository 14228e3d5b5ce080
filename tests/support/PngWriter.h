#pragma once

#include "platform/object/Numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A PNG file of any kind that the format allows, written plainly (its rows stored without compression) so that a
/// test can make the pictures it reads.
struct PngWriter {
    enum ColourType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

    int width = 0;
    int height = 0;
    ColourType colourType = Rgb;
    int bitDepth = 8;
    bool interlaced = false;
    /// Each pixel's samples, row by row; as many a pixel as the colour type has channels.
    std::vector<std::uint16_t> samples;
    /// The chunks' contents, when there are any.
    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> transparency;
    std::optional<std::uint32_t> gammaTimes100000;
    /// A text written compressed, in as many chunks alike as asked.
    std::string comment;
    int commentChunks = 1;

    Bytes bytes() const;
    /// The chunk's four bytes of checksum made wrong, for a corrupt file.
    static Bytes withBadChecksum(Bytes file, const char* chunkType);
    /// The file claiming another size in its header, with the header's checksum made right again.
    static Bytes claimingSize(Bytes file, std::uint32_t width, std::uint32_t height);

    int channels() const;
};

} // namespace velmora
