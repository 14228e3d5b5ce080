/*
 * Converts doubles to 32-bit integers and to text, and text back to doubles. Output picks plain or
 * exponent form by size and goes through `print`; input is trimmed, loses at most one sign, and
 * passes through `parseMagnitude` to `parseDigits`. Text that spells no number yields NaN instead
 * of an error.
 */
#include "platform/object/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velmora {
namespace {

constexpr double TWO_TO_32 = 4294967296.0;
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;
constexpr int MOST_DECIMALS = 20;

template <class... Format>
std::string print(double value, Format... format)
{
    std::array<char, 64> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

std::string exponentText(double value)
{
    std::string text = print(value, std::chars_format::scientific);
    // The library writes at least two exponent digits, so 1e-7 arrives as "1e-07"; stepping over
    // the "e" and the sign finds the zero to drop.
    const std::size_t firstDigit = text.find('e') + 2;
    if (text[firstDigit] == '0')
        text.erase(firstDigit, 1);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

double parseDigits(std::string_view text, std::chars_format format)
{
    double value = NaN;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    // Parsing stops at the first unsuitable character, so "12px" leaves a rest and is refused.
    if (end != text.data() + text.size())
        return NaN;
    if (error == std::errc::result_out_of_range)
        return text.find('-') == std::string_view::npos ? Infinity : 0;
    return value;
}

double parseMagnitude(std::string_view text)
{
    if (text == "Infinity")
        return Infinity;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        const bool allDigits = text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
        return allDigits ? parseDigits(text.substr(2), std::chars_format::hex) : NaN;
    }
    // `from_chars` would also accept "inf", "nan" and a minus; the test of the first character
    // keeps these out, and with them a second sign as in "--5".
    return text.find_first_of("0123456789.") == 0 ? parseDigits(text, std::chars_format::general) : NaN;
}

} // namespace

std::uint32_t toUint(double value)
{
    if (!isfinite(value))
        return 0;
    // Converting a double beyond the 64-bit range is undefined, so large values are reduced first:
    // 4294967298 leaves 2. Negative ones wrap in the last cast: -1 gives 4294967295.
    if (std::abs(value) >= TWO_TO_32)
        value = std::fmod(value, TWO_TO_32);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

std::string numberText(double value)
{
    if (isnan(value))
        return "NaN";
    if (!isfinite(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, and keeps zero out of the exponent form below.
    if (value == 0)
        return "0";
    const double size = std::abs(value);
    return size >= SMALLEST_PLAIN && size < LARGEST_PLAIN ? print(value, std::chars_format::fixed)
                                                          : exponentText(value);
}

std::string fixedText(double value, int decimals)
{
    // Written as a negation so that NaN also takes this way out.
    if (!(std::abs(value) < LARGEST_PLAIN))
        return numberText(value);
    decimals = std::clamp(decimals, 0, MOST_DECIMALS);
    // The library takes an exact half to the even digit, so such a value is nudged outward first.
    const bool exactHalf = std::abs(std::fmod(std::ldexp(value, decimals + 1), 2)) == 1;
    // With two decimals, 0.125 scales to 1 and counts as a half, so it prints "0.13", not "0.12".
    // The product with `Infinity` only carries the sign, so -0.125 moves down.
    if (exactHalf)
        value = std::nextafter(value, value * Infinity);
    // Adding 0.0 turns negative zero into plain zero.
    return print(value + 0.0, std::chars_format::fixed, decimals);
}

double parseNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return 0;
    if (text.front() == '-')
        return -parseMagnitude(text.substr(1));
    return parseMagnitude(text.front() == '+' ? text.substr(1) : text);
}

} // namespace velmora
