/*
 * Converts 24-bit colours to and from channels, lightens and darkens them, and looks them up in
 * palettes by name. Brightening and darkening split the colour with `hexToRgb`, change each
 * channel, round it and pack it again with `rgbToHex`. The palette methods fetch a fresh list by
 * name and work on that copy. No state is kept between calls.
 */
#include "core/utils/colours/ColourTable.h"

#include "core/utils/colours/Palettes.h"
#include "platform/object/Trace.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr double FULL_CHANNEL = 255;

// Values above 1 and up to 100 are percents, the rest are fractions: 40 becomes 0.4, 1 stays 1,
// but 1.5 becomes 0.015. Outside that, 150 is clamped to 1 and -5 to 0. NaN fails both comparisons
// and would pass through a clamp, so it is turned into 0, which leaves the colour as it was.
double fractionOf(double percent)
{
    if (percent > 1 && percent <= 100)
        return percent / 100;
    return isnan(percent) ? 0 : clamp(percent, 0, 1);
}

template <class Change>
Colour withEachChannel(Colour colour, Change change)
{
    const auto [r, g, b] = ColourTable::hexToRgb(colour);
    return ColourTable::rgbToHex(round(change(r)), round(change(g)), round(change(b)));
}

std::string sixHexDigits(Colour colour)
{
    std::string digits;
    // Starts at the top four bits of the 24, so leading zeros are kept and bits above the colour
    // are ignored: 0x006600 gives "006600".
    for (int shift = 20; shift >= 0; shift -= 4)
        digits += "0123456789ABCDEF"[(colour >> shift) & 0xF];
    return digits;
}

// The root is left out because the squares sort in the same order as the distances.
double squaredDistance(Colour first, Colour second)
{
    const Rgb a = ColourTable::hexToRgb(first);
    const Rgb b = ColourTable::hexToRgb(second);
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

Palette paletteOrWarning(std::string_view name)
{
    Palette palette = paletteNamed(name);
    if (palette.empty())
        warn("there is no palette named ", name);
    return palette;
}

} // namespace

Colour ColourTable::brighten(Colour colour, double percent)
{
    // Adds a share of what is missing to full: black at 40 gives 0 + 255 * 0.4 = 102 in each
    // channel, or 0x666666.
    return withEachChannel(colour, [f = fractionOf(percent)](double c) { return c + (FULL_CHANNEL - c) * f; });
}

Colour ColourTable::darken(Colour colour, double percent)
{
    return withEachChannel(colour, [f = fractionOf(percent)](double c) { return c * (1 - f); });
}

// Each channel must already lie in 0 to 255, as no mask keeps a larger one out of its neighbour's
// byte.
Colour ColourTable::rgbToHex(double r, double g, double b)
{
    return toUint(r) << 16 | toUint(g) << 8 | toUint(b);
}

Rgb ColourTable::hexToRgb(Colour colour)
{
    const auto channel = [colour](int shift) { return static_cast<double>((colour >> shift) & 0xFF); };
    return {channel(16), channel(8), channel(0)};
}

// Takes channels on the 0 to 255 scale, without bringing them to 0 to 1 first. The weights of each
// row add up to 1, so white gives 255 / 0.17697, about 1440.9, for x, y and z alike.
Xyz ColourTable::rgbToXyz(const Rgb& rgb)
{
    constexpr double RED_LUMINANCE = 0.17697;
    const auto [r, g, b] = rgb;
    return {(0.49 * r + 0.31 * g + 0.2 * b) / RED_LUMINANCE,
            (RED_LUMINANCE * r + 0.8124 * g + 0.01063 * b) / RED_LUMINANCE, (0.01 * g + 0.99 * b) / RED_LUMINANCE};
}

Chromacity ColourTable::rgbToChromacity(const Rgb& rgb)
{
    // Black has no shares, so it is given values that no other colour can have.
    constexpr Chromacity OF_BLACK = {1.00001, 1.0001};
    const double sum = rgb.r + rgb.g + rgb.b;
    return sum == 0 ? OF_BLACK : Chromacity{rgb.r / sum, rgb.g / sum};
}

std::string ColourTable::toHexString(Colour colour)
{
    return "0x" + sixHexDigits(colour);
}

std::string ColourTable::toHTMLString(Colour colour)
{
    return "#" + sixHexDigits(colour);
}

std::string ColourTable::getClosestRGB(Colour colour, std::string_view paletteName)
{
    Palette palette = paletteOrWarning(paletteName);
    if (palette.empty()) {
        warn("the nearest colour is taken from the complete palette instead");
        // This palette has entries at all times, which `min_element` needs, since its result is
        // dereferenced unchecked.
        palette = paletteNamed("complete");
    }
    const auto nearer = [colour](const NamedColour& a, const NamedColour& b) {
        return squaredDistance(colour, a.colour) < squaredDistance(colour, b.colour);
    };
    return std::string(std::min_element(palette.begin(), palette.end(), nearer)->name);
}

// An unknown palette gives a warning and an empty list, with no fallback as in `getClosestRGB`.
std::vector<std::string> ColourTable::getNames(std::string_view paletteName, bool stripUnderscores)
{
    std::vector<std::string> names;
    for (const NamedColour& entry : paletteOrWarning(paletteName)) {
        // The name is copied into the result first, so the underscores are replaced there and not
        // in the palette.
        std::string& name = names.emplace_back(entry.name);
        if (stripUnderscores)
            std::replace(name.begin(), name.end(), '_', ' ');
    }
    return names;
}

} // namespace velmora
