/*
 * Checks colour arithmetic, named palettes with nearest-colour lookup, and the schemes built from
 * a base colour. The scheme tests read the six colours of a scheme into an array and compare them
 * in one go. Expected values are exact, so a change in how a channel is rounded shows up at once.
 */
#include "core/older/util/kyColour.h"
#include "core/utils/ColourScheme1.h"
#include "tests/support/Logs.h"

namespace velmora {
namespace {

TEST(kyColour, ReadsPercentsAndFractions)
{
    // Amounts up to 1 are fractions and larger ones percents, so 0.3 equals 30, but 1 means all of
    // it and 1.5 means 1.5 percent. Values above 100 are capped, and negatives and NaN change
    // nothing. For 30 percent, red goes from 33 to 33 + 222 * 0.3 = 99.6, rounded to 100, or 0x64.
    // The alpha byte of the input is dropped.
    const std::pair<double, Colour> cases[] = {{30, 0x6489C8},  {0.3, 0x6489C8}, {1.5, 0x245AB1}, {1, 0xFFFFFF},
                                               {150, 0xFFFFFF}, {-5, 0x2157B0},  {NaN, 0x2157B0}};
    for (const auto& [percent, colour] : cases)
        EXPECT_EQ(kyColour::brighten(0xAA2157B0, percent), colour) << percent;
    // Half of 255 is 127.5, which rounds up to 128, or 0x80.
    EXPECT_EQ(older::kyColour::darken(kyColour::WHITE, 50), 0x808080U);
    EXPECT_EQ(kyColour::brighten(kyColour::BLACK, 50), 0x808080U);
    EXPECT_EQ(kyColour::darken(kyColour::LIME, 15), 0x00D900U);
    for (const double percent : {1.0, 100.0})
        EXPECT_EQ(kyColour::darken(0x2157B0, percent), 0U) << percent;
    EXPECT_EQ(kyColour::returnARGB(0, 0), 0U);
    // The alpha fraction is scaled to a byte and rounded as well: 0.5 gives 0x80.
    EXPECT_EQ(kyColour::returnARGB(0x2157B0, 0.5), 0x802157B0U);
    EXPECT_EQ(kyColour::toHexString(255), "0x0000FF");
    EXPECT_EQ(kyColour::toHTMLString(0xFF2157B0), "#2157B0");
}

TEST(kyColour, Palettes)
{
    // Palette names are case-sensitive: Basic yields an empty list where basic yields 17 names.
    const std::pair<const char*, std::size_t> sizes[] = {
        {"basic", 17}, {"B&W", 2},   {"basicHues", 13}, {"extended", 131}, {"complete", 149}, {"red", 80},
        {"green", 54}, {"blue", 63}, {"grey", 44},      {"crayola24", 24}, {"Basic", 0}};
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(kyColour::getNames(name).size(), size) << name;
    EXPECT_EQ(kyColour::getNames()[16], "QUORLBLUE");
    EXPECT_EQ(kyColour::getNames("crayola24", true)[3], "Blue Green");

    const std::pair<Colour, const char*> nearest[] = {{0x00FFFF, "AQUA"},      {0x808080, "GRAY"},
                                                      {0xFF00FF, "FUCHSIA"},   {0x2157B0, "QUORLBLUE"},
                                                      {0x006600, "DEEPGREEN"}, {0x4D79C0, "STEELBLUE"}};
    for (const auto& [colour, name] : nearest) {
        EXPECT_EQ(kyColour::getClosestRGB(colour, "complete"), name);
        EXPECT_EQ(older::kyColour::getClosestRGB(colour, "complete"), name);
    }
    // 0x7F is 127 from black and 128 from white, and 0x80 is the other way round, so these two
    // grey values sit on either side of the switch.
    EXPECT_EQ(kyColour::getClosestRGB(0x7F7F7F, "B&W"), "BLACK");
    EXPECT_EQ(kyColour::getClosestRGB(0x808080, "B&W"), "WHITE");
    EXPECT_EQ(kyColour::getClosestRGB(0xFFFFFF, "basicHues"), "AQUA");
    // The log must exist before the lookup to catch its lines. An unknown palette still gives the
    // same answer as the complete one, and writes two lines.
    const TraceLog log;
    EXPECT_EQ(kyColour::getClosestRGB(0x4D79C0, "none"), "STEELBLUE");
    EXPECT_EQ(log.lines.size(), 2U);
}

using Colours = std::array<Colour, 6>;

// The order here is the order of every expected array below: bottom, top, outline, text,
// highlight, highlight outline.
Colours coloursOf(const Ref<ColourScheme1>& scheme)
{
    return {scheme->fillColourBottom(), scheme->fillColourTop(),   scheme->outlineColour(),
            scheme->textColour(),       scheme->highlightColour(), scheme->highlightOutlineColour()};
}

TEST(ColourScheme1, DerivedSchemes)
{
    EXPECT_EQ(coloursOf(ColourScheme1::createScheme()),
              (Colours{0x2157B0, 0x7A9AD0, 0xAFC2E3, 0xAFC2E3, 0x00D900, 0x00FF00}));
    // Dark text changes the outline and text colours and swaps the two highlight colours; both
    // fills stay the same.
    EXPECT_EQ(coloursOf(ColourScheme1::createScheme(0x2157B0, true)),
              (Colours{0x2157B0, 0x7A9AD0, 0x102B56, 0x102B56, 0x00FF00, 0x00D900}));
    EXPECT_EQ(coloursOf(ColourScheme1::LIGHT_TITLEBAR()),
              (Colours{0xAFC2E3, 0xE4EBF6, 0x7A9AD0, 0x2157B0, 0x00FF00, 0x00D900}));
}

TEST(ColourScheme1, DerivedSchemesRoundEachStepAtTheEndsOfTheRange)
{
    struct Case {
        Colour base;
        bool useDarkText;
        Colour top;
        Colour text;
    };
    // From black, the top is 255 * 0.4 = 102, or 0x66, and the text goes 40 percent further: 102 +
    // 153 * 0.4 = 163.2, or 0xA3. White cannot get brighter, so only dark text differs from its
    // base.
    for (const Case& c : {Case{0x000000, false, 0x666666, 0xA3A3A3}, Case{0xFFFFFF, false, 0xFFFFFF, 0xFFFFFF},
                          Case{0xFFFFFF, true, 0xFFFFFF, 0x7D7D7D}, Case{0xFF0000, false, 0xFF6666, 0xFFA3A3}}) {
        const auto scheme = ColourScheme1::createScheme(c.base, c.useDarkText);
        EXPECT_EQ(scheme->fillColourBottom(), c.base);
        EXPECT_EQ(scheme->fillColourTop(), c.top) << std::hex << c.base;
        EXPECT_EQ(scheme->outlineColour(), c.text) << std::hex << c.base;
        EXPECT_EQ(scheme->textColour(), c.text) << std::hex << c.base;
    }
}

TEST(ColourScheme1, ABagNamingOneColourKeepsTheOtherDefaults)
{
    const auto scheme = make<ColourScheme1>(Bag{{"fillColourBottom", 0x123456}});
    // The other colours are fixed defaults, not derived from the given bottom colour as
    // createScheme would do.
    EXPECT_EQ(coloursOf(scheme), (Colours{0x123456, 0xBEFCFC, 0x2157B0, 0x2157B0, 0x00FF00, 0x00D900}));
}

TEST(ColourScheme1, ACopyIsIndependent)
{
    const auto copy = make<ColourScheme1>(ColourScheme1::DARK());
    copy->setProps({{"textColour", 1}});
    EXPECT_EQ(coloursOf(copy), (Colours{0x2157B0, 0x6489C8, 0xBEFCFC, 1, 0x00D900, 0x00FF00}));
    // Asking for the dark scheme again shows that the write to the copy did not reach it.
    EXPECT_EQ(ColourScheme1::DARK()->textColour(), 0xBEFCFCU);
}

} // namespace
} // namespace velmora
