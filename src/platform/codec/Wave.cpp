/*
 * Finds the format and the samples of a WAV file by walking its chunks, then checks that the
 * format is one it can describe. The samples are returned as a view, so the file's bytes must
 * outlive the `Wave`.
 */
#include "platform/codec/Wave.h"

#include "platform/codec/Utf8Bytes.h"

#include <QtEndian>

namespace velmora {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t NAME_SIZE = 4;
constexpr int PCM = 1;
constexpr int SAMPLE_BITS = 16;

/// The "fmt " chunk.
struct Format {
    quint16_le encoding;
    quint16_le channels;
    qint32_le sampleRate;
    quint32_le byteRate;
    quint16_le frameSize;
    quint16_le sampleBits;
};

ByteSpan findChunk(ByteSpan file, std::string_view name)
{
    std::size_t offset = FILE_HEADER_SIZE;
    while (offset + CHUNK_HEADER_SIZE <= file.size()) {
        const std::size_t size = qFromLittleEndian<quint32>(&file[offset + NAME_SIZE]);
        const ByteSpan rest = file.subspan(offset + CHUNK_HEADER_SIZE);
        // A chunk that claims more bytes than remain is not returned, and the step below then
        // passes the end and stops the loop.
        if (textOfBytes(file.subspan(offset, NAME_SIZE)) == name && size <= rest.size())
            return rest.first(size);
        // Chunks start at even offsets, so an odd one has a padding byte that its size leaves out:
        // a size of 5 moves on by 8 + 5 + 1 = 14.
        offset += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return {};
}

} // namespace

std::optional<Wave> Wave::parse(ByteSpan file)
{
    const ByteSpan formatChunk = findChunk(file, "fmt ");
    const ByteSpan samples = findChunk(file, "data");
    if (!textOfBytes(file).starts_with("RIFF") || formatChunk.size() < sizeof(Format) || samples.empty())
        return std::nullopt;
    // The chunk may lie at any address, so the fields are copied out rather than read in place.
    // Extra bytes after them are ignored.
    const auto format = qFromUnaligned<Format>(formatChunk.data());
    if (format.encoding != PCM || format.sampleBits != SAMPLE_BITS)
        return std::nullopt;
    return Wave{format.channels, format.sampleRate, samples};
}

} // namespace velmora
