#pragma once

#include "core/utils/colours/CrayonColours.h"
#include "core/utils/colours/WebColours.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The channels of a colour, each from 0 to 255.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

/// A colour in the CIE 1931 XYZ space.
struct Xyz {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The shares of red and green in a colour.
struct Chromacity {
    double r = 0;
    double g = 0;
};

/// The named colours and the colour arithmetic that the core's `kyColour` and the older library's have in common.
struct ColourTable : WebColours, CrayonColours {
    static constexpr Colour QUORLBLUE = 0x2157B0;
    static constexpr Colour QUORLBLUEbrighter = 0x4D79C0;
    static constexpr Colour QUORLStart = 0xFEE170;
    static constexpr Colour DEEPGREEN = 0x006600;

    /// Moves a colour toward white. 40 and 0.4 mean the same; exactly 1 means the whole way.
    static Colour brighten(Colour colour, double percent);
    /// Moves a colour toward black; the percent is read as in `brighten`.
    static Colour darken(Colour colour, double percent);

    static Colour rgbToHex(double r, double g, double b);
    static Rgb hexToRgb(Colour colour);
    static Xyz rgbToXyz(const Rgb& rgb);
    static Chromacity rgbToChromacity(const Rgb& rgb);

    /// "0xRRGGBB"
    static std::string toHexString(Colour colour);
    /// "#RRGGBB"
    static std::string toHTMLString(Colour colour);

    /// The name of the nearest colour of a palette; the earlier name wins a tie.
    static std::string getClosestRGB(Colour colour, std::string_view paletteName);
    static std::vector<std::string> getNames(std::string_view paletteName = "complete", bool stripUnderscores = false);
};

} // namespace velmora
