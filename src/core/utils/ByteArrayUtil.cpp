/*
 * Turns bytes into text and back: encoding compresses first and then writes two digits for each
 * compressed byte, and decoding undoes the two steps in reverse order.
 */
#include "core/utils/ByteArrayUtil.h"

#include "platform/codec/Deflate.h"

#include <charconv>

namespace velmora {
namespace {

constexpr std::string_view DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr unsigned BASE = DIGITS.size();
/// Flipping it gives the signed byte plus 128.
constexpr unsigned TOP_BIT = 0x80;

} // namespace

std::string ByteArrayUtil::encode(std::span<const std::uint8_t> bytes)
{
    const Bytes compressed = Deflate::compress(bytes);
    std::string text;
    text.reserve(2 * compressed.size());
    for (const std::uint8_t byte : compressed) {
        // Byte 0x00 becomes 128, written "3k" (3 * 36 + 20); the largest value, 255, gives "73",
        // so two digits always suffice.
        const unsigned value = byte ^ TOP_BIT;
        text += DIGITS[value / BASE];
        text += DIGITS[value % BASE];
    }
    return text;
}

std::optional<Bytes> ByteArrayUtil::decode(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes compressed;
    compressed.reserve(text.size() / 2);
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned value = 0;
        // Both characters must be digits: for "3-" the parse stops after one, and the pointer
        // shows it.
        if (std::from_chars(pair, pair + 2, value, BASE).ptr != pair + 2)
            return std::nullopt;
        compressed.push_back(static_cast<std::uint8_t>(value ^ TOP_BIT));
    }
    return Deflate::inflate(compressed);
}

} // namespace velmora
