#include "core/utils/StringUtil.h"

#include <algorithm>

namespace velmora {
namespace {

int characterCount(std::string_view utf8)
{
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

std::string StringUtil::zeroPad(const Value& value, int width, std::string_view pad)
{
    const std::string text = value.toText();
    const int padLength = characterCount(pad);
    if (padLength == 0)
        return text;
    const int missing = width - characterCount(text);
    return repeat(pad, (missing + padLength - 1) / padLength) + text;
}

std::string StringUtil::repeat(std::string_view text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

int StringUtil::numberOfDigitsBeforeDecimal(double number)
{
    if (!isfinite(number))
        return 0;
    // Counted on the text, since logarithms fall just short at powers of ten.
    const std::string text = numberText(std::floor(std::abs(number)));
    const std::size_t exponent = text.find('e');
    const int digits =
        exponent == std::string::npos ? characterCount(text) : toInt(parseNumber(text.substr(exponent + 1))) + 1;
    return number < 0 ? digits + 1 : digits;
}

std::string StringUtil::stripCharFromEnd(std::string text, std::string_view character)
{
    if (characterCount(character) != 1)
        return text;
    while (text.ends_with(character))
        text.resize(text.size() - character.size());
    return text;
}

std::string StringUtil::stripPhrase(std::string text, const std::vector<std::string>& phrases)
{
    for (const std::string& phrase : phrases) {
        if (phrase.empty())
            continue;
        // An occurrence formed by a removal starts before the gap, so the search goes on from there.
        for (std::size_t at = text.rfind(phrase); at != std::string::npos; at = text.rfind(phrase, at))
            text.erase(at, phrase.size());
    }
    return text;
}

} // namespace velmora
