#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Malformed bytes become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
/// `decodeUtf8` with each "\r\n" made one line break.
std::u32string decodeText(std::string_view text);
/// The text with every letter, accented ones included, in the one case that compares texts without regard to case.
std::string foldCase(std::string_view text);

constexpr bool isLineBreak(char32_t character)
{
    return character == U'\n' || character == U'\r';
}

} // namespace velmora
