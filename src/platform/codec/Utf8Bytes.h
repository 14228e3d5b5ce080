#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

inline constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// A view of a text's UTF-8 bytes.
inline std::span<const std::uint8_t> bytesOfText(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// A view of bytes as UTF-8 text, without the byte-order mark that they may begin with.
inline std::string_view textOfBytes(std::span<const std::uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.starts_with(UTF8_BYTE_ORDER_MARK) ? text.substr(UTF8_BYTE_ORDER_MARK.size()) : text;
}

} // namespace velmora
