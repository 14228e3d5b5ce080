/*
 * Compresses and expands raw deflate data, without a zlib header or checksum, in memory. Both
 * directions prepare a stream and give it to `runStream`, which collects the output chunk by
 * chunk. A stream ender releases zlib's state on every way out, exceptions included.
 */
#include "platform/codec/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

/// A negative window size is how zlib is asked for a raw stream.
constexpr int RAW_WINDOW = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t CHUNK_SIZE = 64 * 1024;

using StreamEnder = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Puts all of the input through `step`, which is zlib's deflate or inflate.
std::optional<Bytes> runStream(z_stream& stream, int (*step)(z_stream*, int), int flush,
                               std::span<const std::uint8_t> input, std::size_t maxSize)
{
    // zlib counts its input in a `uInt`, and the cast below would cut off a larger size.
    if (input.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, CHUNK_SIZE> chunk;
    int status = Z_OK;
    // The whole input is supplied at the start, so each turn just provides fresh output space.
    // 150,000 bytes of output take three turns: 65,536, 65,536 and 18,928.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Checked before the chunk is added, so the result never exceeds the limit; a size exactly
        // equal to it is accepted.
        if (stream.total_out > maxSize)
            return std::nullopt;
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
    // Input that is empty or breaks off early ends here when inflating, because zlib can make no
    // more progress and returns an error status.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return output;
}

} // namespace

Bytes Deflate::compress(std::span<const std::uint8_t> bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Created only after a successful init, and after the stream, so it is destroyed while the
    // stream still exists.
    const StreamEnder ender(&stream, deflateEnd);
    // The size limit cannot be reached, so `value()` throws only if the input is too large for a
    // `uInt` or zlib fails.
    return runStream(stream, ::deflate, Z_FINISH, bytes, std::numeric_limits<std::size_t>::max()).value();
}

std::optional<Bytes> Deflate::inflate(std::span<const std::uint8_t> compressed, std::size_t maxSize)
{
    z_stream stream{};
    if (inflateInit2(&stream, RAW_WINDOW) != Z_OK)
        return std::nullopt;
    const StreamEnder ender(&stream, inflateEnd);
    return runStream(stream, ::inflate, Z_NO_FLUSH, compressed, maxSize);
}

} // namespace velmora
