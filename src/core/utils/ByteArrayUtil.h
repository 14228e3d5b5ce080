#pragma once

#include "platform/object/Numbers.h"

#include <optional>
#include <span>

namespace velmora {

/// The text in which documents hold the bytes of a picture: raw DEFLATE, two base-36 digits to a byte.
class ByteArrayUtil {
public:
    static std::string encode(std::span<const std::uint8_t> bytes);
    /// None when the text is corrupt or would inflate beyond `Deflate::MAX_INFLATED_SIZE`.
    static std::optional<Bytes> decode(std::string_view text);
};

} // namespace velmora
