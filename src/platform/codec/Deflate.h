#pragma once

#include "platform/object/Numbers.h"

#include <optional>
#include <span>

namespace velmora {

/// Raw DEFLATE (RFC 1951): no header and no checksum.
class Deflate {
public:
    static constexpr std::size_t MAX_INFLATED_SIZE = std::size_t{256} << 20;

    static Bytes compress(std::span<const std::uint8_t> bytes);
    /// None if the stream is broken, is cut short or would give more than `maxSize` bytes.
    static std::optional<Bytes> inflate(std::span<const std::uint8_t> compressed,
                                        std::size_t maxSize = MAX_INFLATED_SIZE);
};

} // namespace velmora
