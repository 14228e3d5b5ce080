/*
 * Tests, mends and converts text so that it holds nothing but characters XML 1.0 allows. Checking
 * and repairing both step through UTF-8 with `decodeAt`, so they agree on which bytes are bad and
 * how many belong together. Numeric references and wide documents instead yield bare code points,
 * which `encoded` turns into UTF-8, putting U+FFFD for a forbidden one. Finding a tag's end needs
 * no decoding, as quotes, "=" and ">" are ASCII and no byte of a longer UTF-8 sequence equals
 * them. Nothing is kept between calls.
 */
#include "platform/xml/XmlCharacters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace velmora {
namespace {

/// One character read from UTF-8: its code point, or none when the bytes are no UTF-8.
struct Decoded {
    char32_t value = 0;
    // Starts at 1 so that a failed decode still moves its caller past a byte; at 0 the loops over
    // a text would not end.
    std::size_t length = 1;
    bool wellFormed = false;
};

/// The lead byte's length and bits, and the range its second byte must lie in: so overlong forms, surrogates and
/// code points beyond U+10FFFF are no UTF-8.
struct Lead {
    // Counts the lead byte too; 0 marks a byte that can begin no character.
    std::size_t length;
    char32_t bits;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};

constexpr std::uint8_t CONTINUATION_LOW = 0x80;
constexpr std::uint8_t CONTINUATION_HIGH = 0xBF;
constexpr int CONTINUATION_BITS = 6;

// C0 and C1 are left out since they could encode only values below 0x80. After E0 the second byte
// starts at A0, as E0 80 80 would spell a value below 0x800; after ED it stops at 9F, as ED A0 80
// would be the surrogate U+D800.
Lead leadOf(std::uint8_t byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, byte & 0x1Fu, CONTINUATION_LOW, CONTINUATION_HIGH};
    if (byte >= 0xE0 && byte <= 0xEF)
        return {3, byte & 0x0Fu, byte == 0xE0 ? std::uint8_t{0xA0} : CONTINUATION_LOW,
                byte == 0xED ? std::uint8_t{0x9F} : CONTINUATION_HIGH};
    if (byte >= 0xF0 && byte <= 0xF4)
        return {4, byte & 0x07u, byte == 0xF0 ? std::uint8_t{0x90} : CONTINUATION_LOW,
                byte == 0xF4 ? std::uint8_t{0x8F} : CONTINUATION_HIGH};
    return {0, 0, 0, 0};
}

// Needs `at` to lie within the text. E2 82 AC gives the bits 2, then 2 << 6 | 2 = 0x82, then 0x82
// << 6 | 0x2C = 0x20AC.
Decoded decodeAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(text[at + offset]); };
    if (byte(0) < CONTINUATION_LOW)
        return {byte(0), 1, true};
    const Lead lead = leadOf(byte(0));
    if (lead.length == 0)
        return {};
    Decoded decoded{lead.bits, 1, false};
    for (; decoded.length < lead.length; ++decoded.length) {
        const bool second = decoded.length == 1;
        const std::uint8_t low = second ? lead.secondLow : CONTINUATION_LOW;
        const std::uint8_t high = second ? lead.secondHigh : CONTINUATION_HIGH;
        // The byte that fails is not counted in the length, so the caller decodes it afresh: in E2
        // 82 41 the first two bytes form one bad sequence and the "A" survives. The end of the
        // text is tested first, before `byte` reads there.
        if (at + decoded.length >= text.size() || byte(decoded.length) < low || byte(decoded.length) > high)
            return decoded;
        decoded.value = decoded.value << CONTINUATION_BITS | (byte(decoded.length) & 0x3Fu);
    }
    decoded.wellFormed = true;
    return decoded;
}

bool isAllowed(char32_t value)
{
    // The gap from D800 to DFFF matters for numeric references and wide units, which can name a
    // surrogate; `decodeAt` already refuses those.
    return value == '\t' || value == '\n' || value == '\r' || (value >= 0x20 && value <= 0xD7FF) ||
           (value >= 0xE000 && value <= 0xFFFD) || (value >= 0x10000 && value <= 0x10FFFF);
}

bool isAllowed(const Decoded& decoded)
{
    return decoded.wellFormed && isAllowed(decoded.value);
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> PREDEFINED_ENTITIES{
    {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"apos", "'"}, {"quot", "\""}}};

std::string encoded(char32_t value)
{
    if (!isAllowed(value))
        return std::string(XmlCharacters::REPLACEMENT);
    // Takes six bits from `shift` upwards and sets the marker bits over them. U+20AC becomes 0xE0
    // | 2, 0x80 | 0x02 and 0x80 | 0x2C, that is E2 82 AC.
    const auto bits = [&](int shift, unsigned lead) { return static_cast<char>(lead | ((value >> shift) & 0x3Fu)); };
    if (value < 0x80)
        return {static_cast<char>(value)};
    if (value < 0x800)
        return {static_cast<char>(0xC0 | value >> 6), bits(0, 0x80)};
    if (value < 0x10000)
        return {static_cast<char>(0xE0 | value >> 12), bits(6, 0x80), bits(0, 0x80)};
    return {static_cast<char>(0xF0 | value >> 18), bits(12, 0x80), bits(6, 0x80), bits(0, 0x80)};
}

/// What "&" + name + ";" stands for; none if it is no reference that XML defines.
std::optional<std::string> referenced(std::string_view name)
{
    for (const auto& [entity, character] : PREDEFINED_ENTITIES) {
        if (name == entity)
            return std::string(character);
    }
    if (!name.starts_with('#'))
        return std::nullopt;
    // A capital "X" is not taken as hexadecimal: "#X41" is then read as decimal, fails at the "X"
    // and counts as no reference.
    const bool hexadecimal = name.starts_with("#x");
    const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
    const int base = hexadecimal ? 16 : 10;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Digits must fill the whole name, so "#65a" is refused. A number too large for 64 bits passes
    // here, because `from_chars` still moves `end` past all its digits.
    if (digits.empty() || end != digits.data() + digits.size() || error == std::errc::invalid_argument)
        return std::nullopt;
    // Tested before the value is narrowed to 32 bits, where 4294967361 would otherwise turn into
    // 65, an "A".
    const bool beyondUnicode = error == std::errc::result_out_of_range || value > 0x10FFFF;
    return beyondUnicode ? std::string(XmlCharacters::REPLACEMENT) : encoded(static_cast<char32_t>(value));
}

/// How a document in UTF-16 or UTF-32 lays out its characters.
struct WideEncoding {
    std::size_t unitSize = 0;
    bool bigEndian = false;
    std::size_t byteOrderMarkSize = 0;
};

/// Known by the byte-order mark, or by "<" as the first character.
std::optional<WideEncoding> wideEncodingOf(std::string_view document)
{
    struct Sign {
        std::string_view start;
        WideEncoding encoding;
    };
    using namespace std::string_view_literals;
    // UTF-32 comes first: its little-endian mark begins as UTF-16's does.
    static constexpr std::array<Sign, 8> SIGNS{{
        {"\0\0\xFE\xFF"sv, {4, true, 4}},
        {"\xFF\xFE\0\0"sv, {4, false, 4}},
        {"\xFE\xFF"sv, {2, true, 2}},
        {"\xFF\xFE"sv, {2, false, 2}},
        {"\0\0\0<"sv, {4, true, 0}},
        {"<\0\0\0"sv, {4, false, 0}},
        {"\0<"sv, {2, true, 0}},
        {"<\0"sv, {2, false, 0}},
    }};
    // The first match wins, so the order of the table decides: 3C 00 00 00 also starts with the
    // UTF-16 sign 3C 00 and has to meet the UTF-32 one before it.
    for (const Sign& sign : SIGNS) {
        if (document.starts_with(sign.start))
            return sign.encoding;
    }
    return std::nullopt;
}

// The caller makes sure that a whole unit lies at `at`. Bytes are gathered from the most
// significant down: AC 20 in little-endian order is read from its second byte and gives 0x20AC.
char32_t unitAt(std::string_view document, std::size_t at, const WideEncoding& encoding)
{
    char32_t unit = 0;
    for (std::size_t byte = 0; byte < encoding.unitSize; ++byte) {
        const std::size_t place = encoding.bigEndian ? byte : encoding.unitSize - 1 - byte;
        unit = unit << 8 | static_cast<std::uint8_t>(document[at + place]);
    }
    return unit;
}

constexpr char32_t HIGH_SURROGATE_FIRST = 0xD800;
constexpr char32_t LOW_SURROGATE_FIRST = 0xDC00;
constexpr char32_t LOW_SURROGATE_LAST = 0xDFFF;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

bool isHighSurrogate(char32_t unit)
{
    return unit >= HIGH_SURROGATE_FIRST && unit < LOW_SURROGATE_FIRST;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= LOW_SURROGATE_FIRST && unit <= LOW_SURROGATE_LAST;
}

} // namespace

std::optional<std::string> XmlCharacters::fromWideEncoding(std::string_view document)
{
    const std::optional<WideEncoding> encoding = wideEncodingOf(document);
    if (!encoding)
        return std::nullopt;
    std::string out;
    out.reserve(document.size() / encoding->unitSize);
    std::size_t at = encoding->byteOrderMarkSize;
    const auto nextUnit = [&] {
        const char32_t unit = unitAt(document, at, *encoding);
        at += encoding->unitSize;
        return unit;
    };
    while (at + encoding->unitSize <= document.size()) {
        char32_t value = nextUnit();
        // The second unit is only looked at here, not consumed. A high surrogate without its
        // partner therefore becomes one U+FFFD, and the unit after it is read on its own.
        const bool pairs = encoding->unitSize == 2 && isHighSurrogate(value) && at + 2 <= document.size() &&
                           isLowSurrogate(unitAt(document, at, *encoding));
        // `nextUnit` consumes the low half. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        if (pairs)
            value = FIRST_SUPPLEMENTARY + ((value - HIGH_SURROGATE_FIRST) << SURROGATE_BITS) +
                    (nextUnit() - LOW_SURROGATE_FIRST);
        out += encoded(value);
    }
    // A last unit cut short is no character.
    if (at < document.size())
        out += REPLACEMENT;
    return out;
}

bool XmlCharacters::areAllowed(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // Most of a document is printable ASCII, which needs no decoding.
        if (const auto byte = static_cast<std::uint8_t>(text[at]); byte >= 0x20 && byte < CONTINUATION_LOW) {
            ++at;
            continue;
        }
        const Decoded decoded = decodeAt(text, at);
        if (!isAllowed(decoded))
            return false;
        at += decoded.length;
    }
    return true;
}

std::string XmlCharacters::repaired(std::string text)
{
    // Text that needs no repair is handed back as it came, without building a second string.
    if (areAllowed(text))
        return text;
    std::string out;
    out.reserve(text.size() + REPLACEMENT.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        if (isAllowed(decoded))
            out.append(text.substr(at, decoded.length));
        else
            out.append(REPLACEMENT);
        // A forbidden character goes as a whole: the three bytes of U+FFFE give one replacement,
        // not three.
        at += decoded.length;
    }
    return out;
}

// What has been replaced is not scanned again, so "&amp;lt;" gives "&lt;" and not "<". `text` must
// not be a view into `out`, which may move its buffer as it grows.
void XmlCharacters::appendUnescaped(std::string_view text, std::string& out)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t ampersand = std::min(text.find('&', at), text.size());
        out.append(text.substr(at, ampersand - at));
        at = ampersand;
        if (at == text.size())
            break;
        const std::size_t semicolon = text.find(';', at);
        const std::optional<std::string> character =
            semicolon == std::string_view::npos ? std::nullopt : referenced(text.substr(at + 1, semicolon - at - 1));
        out.append(character ? *character : "&");
        // When no reference is recognised, just the "&" is passed over. In "a & b &lt; c" the
        // first try takes " b &lt" for a name and fails, yet the "&lt;" is still found afterwards.
        at = character ? semicolon + 1 : at + 1;
    }
}

XmlCharacters::TagEnd XmlCharacters::tagEnd(std::string_view text, std::size_t from)
{
    TagEnd end{.at = from};
    // Holds the quote that is open, or 0 outside quotes, so that an apostrophe within double
    // quotes closes nothing. In a="x>y='1'" b='2'> the last ">" ends the tag, with two attributes
    // counted. A quote left open runs to the end of the text.
    char quote = 0;
    for (; end.at < text.size(); ++end.at) {
        const char letter = text[end.at];
        if (quote)
            quote = letter == quote ? 0 : quote;
        else if (letter == '"' || letter == '\'')
            quote = letter;
        else if (letter == '=')
            ++end.attributes;
        else if (letter == '>')
            break;
    }
    return end;
}

} // namespace velmora
