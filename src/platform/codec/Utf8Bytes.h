#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

/// A view of a text's UTF-8 bytes.
inline std::span<const std::uint8_t> bytesOfText(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// A view of bytes as UTF-8 text, without the byte-order mark that they may begin with.
inline std::string_view textOfBytes(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

} // namespace velmora
