/*
 * Turns a picture's description into the bytes of a PNG file, and spoils finished files for tests
 * of bad input. The rows of each pass are first gathered into one run of filter bytes and packed
 * samples, which is wrapped in a zlib stream and then in a chunk. Chunks go through one helper
 * that adds their length and checksum. The two spoiling functions work on a copy of a finished
 * file and rely on that same layout.
 */
#include "tests/support/PngWriter.h"

#include "platform/codec/Deflate.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace velmora {
namespace {

constexpr std::array<std::uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t MOST_STORED_BLOCK = 65'535;

/// Where each of the seven passes of an interlaced picture starts, and its steps.
struct Pass {
    int x, y, stepX, stepY;
};
// Together the passes visit each pixel once: in an 8 by 8 picture they hold 1, 1, 2, 4, 8, 16 and
// 32 pixels, which makes 64.
constexpr std::array<Pass, 7> ADAM7{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
constexpr Pass WHOLE{0, 0, 1, 1};

std::uint32_t crc32(std::string_view type, const Bytes& data)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    const auto add = [&](std::uint8_t byte) { crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8); };
    for (const char letter : type)
        add(static_cast<std::uint8_t>(letter));
    for (const std::uint8_t byte : data)
        add(byte);
    return crc ^ 0xFFFFFFFF;
}

void appendBigEndian(Bytes& out, std::uint32_t value, int bytes = 4)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk such
// as IEND therefore takes 12 bytes.
void appendChunk(Bytes& out, std::string_view type, const Bytes& data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out, crc32(type, data));
}

std::uint32_t adler32(std::span<const std::uint8_t> raw)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

/// A zlib stream of stored blocks.
Bytes stored(const Bytes& raw)
{
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, because even empty input needs a block marked as the last. For
    // 70,000 bytes it writes a block of 65,535 with first byte 0, then one of 4,465 with first
    // byte 1.
    do {
        const std::size_t length = std::min(MOST_STORED_BLOCK, raw.size() - at);
        out.push_back(at + length == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is repeated with its bits inverted, as the format's own check: a length of 5
        // is written as 5, 0, 250, 255.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    appendBigEndian(out, adler32(raw));
    return out;
}

/// A compressed text chunk's content: a keyword, then a zlib stream of the text.
Bytes compressedText(std::string_view text)
{
    constexpr std::string_view KEYWORD = "Comment";
    const std::span<const std::uint8_t> raw(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    Bytes out(KEYWORD.begin(), KEYWORD.end());
    // The first zero ends the keyword and the second names the compression method. The zlib header
    // and checksum are added here, around what Deflate::compress returns.
    out.insert(out.end(), {0, 0, 0x78, 0x01});
    const Bytes deflated = Deflate::compress(raw);
    out.insert(out.end(), deflated.begin(), deflated.end());
    appendBigEndian(out, adler32(raw));
    return out;
}

} // namespace

int PngWriter::channels() const
{
    switch (colourType) {
    case Grey:
    case Palette:
        return 1;
    case GreyAlpha:
        return 2;
    case Rgb:
        return 3;
    case Rgba:
        return 4;
    }
    return 0;
}

Bytes PngWriter::bytes() const
{
    // One row of the pixels of a pass: a filter byte of none, then the samples packed most significant bit first.
    const auto row = [&](int y, int startX, int stepX, Bytes& raw) {
        raw.push_back(0);
        int bits = 0;
        std::uint32_t pending = 0;
        for (int x = startX; x < width; x += stepX) {
            for (int channel = 0; channel < channels(); ++channel) {
                // A sample must fit in the bit depth, or it spills into the one before it. At
                // depth 2 the samples 1, 2, 3, 0 pack into the byte 108; at depth 16 each sample
                // gives two bytes, high one first. Too few samples make `at` throw.
                pending = pending << bitDepth | samples.at((y * width + x) * channels() + channel);
                for (bits += bitDepth; bits >= 8; bits -= 8)
                    raw.push_back(static_cast<std::uint8_t>(pending >> (bits - 8)));
            }
        }
        // A row ends on a whole byte, padded with zero bits: three samples 1, 0, 1 at depth 1 give
        // 160.
        if (bits > 0)
            raw.push_back(static_cast<std::uint8_t>(pending << (8 - bits)));
    };
    Bytes raw;
    for (const Pass& pass : interlaced ? std::span<const Pass>(ADAM7) : std::span<const Pass>(&WHOLE, 1)) {
        // A pass without columns must not leave even its filter bytes behind. In a picture one
        // pixel wide, the second pass, which starts at x 4, is skipped.
        if (pass.x >= width)
            continue;
        for (int y = pass.y; y < height; y += pass.stepY)
            row(y, pass.x, pass.stepX, raw);
    }

    Bytes out(SIGNATURE.begin(), SIGNATURE.end());
    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(),
                  {static_cast<std::uint8_t>(bitDepth), colourType, 0, 0, static_cast<std::uint8_t>(interlaced)});
    appendChunk(out, "IHDR", header);
    // The order of the chunks matters to readers: gamma comes before the palette, the palette
    // before the transparency, and all of them before the pixels.
    if (gammaTimes100000) {
        Bytes gamma;
        appendBigEndian(gamma, *gammaTimes100000);
        appendChunk(out, "gAMA", gamma);
    }
    if (!comment.empty()) {
        const Bytes text = compressedText(comment);
        for (int chunk = 0; chunk < commentChunks; ++chunk)
            appendChunk(out, "zTXt", text);
    }
    if (!palette.empty())
        appendChunk(out, "PLTE", palette);
    if (!transparency.empty())
        appendChunk(out, "tRNS", transparency);
    appendChunk(out, "IDAT", stored(raw));
    appendChunk(out, "IEND", {});
    return out;
}

Bytes PngWriter::withBadChecksum(Bytes file, const char* chunkType)
{
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    // The first match is taken as the chunk's type, with its length in the four bytes before it.
    // If the type does not occur, the `at` calls below throw.
    const std::size_t type = text.find(chunkType);
    const std::size_t length = std::size_t{file.at(type - 4)} << 24 | std::size_t{file.at(type - 3)} << 16 |
                               std::size_t{file.at(type - 2)} << 8 | file.at(type - 1);
    file.at(type + 4 + length) ^= 0xFF;
    return file;
}

Bytes PngWriter::claimingSize(Bytes file, std::uint32_t width, std::uint32_t height)
{
    // The header is the first chunk: its data begins after the signature, its length and its type.
    constexpr std::size_t HEADER_DATA = SIGNATURE.size() + 8;
    constexpr std::size_t HEADER_SIZE = 13;
    // The file must hold at least 33 bytes: 16 before the header's data, 13 of data and 4 of
    // checksum. Only the size and the checksum change, so the pixel data still fits the old size.
    Bytes header(file.begin() + HEADER_DATA, file.begin() + HEADER_DATA + HEADER_SIZE);
    Bytes size;
    appendBigEndian(size, width);
    appendBigEndian(size, height);
    std::ranges::copy(size, header.begin());
    Bytes checksum;
    appendBigEndian(checksum, crc32("IHDR", header));
    std::ranges::copy(header, file.begin() + HEADER_DATA);
    std::ranges::copy(checksum, file.begin() + HEADER_DATA + HEADER_SIZE);
    return file;
}

} // namespace velmora
