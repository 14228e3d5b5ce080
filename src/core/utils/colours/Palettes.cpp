/*
 * Holds the fixed tables of named colours and answers requests for a palette by its name. Some
 * palettes are a table, or a part of one, copied as it stands. The complete one joins two tables
 * and a single extra blue, and the red, green, blue and grey ones are filtered from it on each
 * request. The order of the tables matters: one palette skips a fixed number of leading entries,
 * and a search for the nearest colour settles ties by position.
 */
#include "core/utils/colours/Palettes.h"

#include "core/utils/colours/ColourTable.h"

#include <cmath>

namespace velmora {
namespace {

// clang-format off
#define NAMED(name) {#name, ColourTable::name}
// The listed name goes without the constant's prefix, so `CRAYON(Blue_Green)` appears as
// "Blue_Green".
#define CRAYON(name) {#name, ColourTable::CRAYOLA_##name}

// The four neutrals must stay in front, because "basicHues" skips `BASIC_NEUTRALS` entries and
// starts at NAVY. The last entry matters too: `completePalette` puts its extra blue just before
// it.
constexpr NamedColour BASIC[] = {
    NAMED(WHITE), NAMED(SILVER), NAMED(GRAY), NAMED(BLACK), NAMED(NAVY), NAMED(BLUE), NAMED(AQUA), NAMED(TEAL),
    NAMED(GREEN), NAMED(OLIVE), NAMED(LIME), NAMED(MAROON), NAMED(RED), NAMED(ORANGE), NAMED(YELLOW), NAMED(PURPLE),
    NAMED(FUCHSIA)};

// Follows the basic colours in the complete palette, so where an entry here has the same value as
// a basic one, the basic name wins a nearest-colour search over both.
constexpr NamedColour EXTENDED[] = {
    NAMED(ALICEBLUE), NAMED(ANTIQUEWHITE), NAMED(AQUAMARINE), NAMED(AZURE), NAMED(BEIGE), NAMED(BISQUE),
    NAMED(BLANCHEDALMOND), NAMED(BLUEVIOLET), NAMED(BROWN), NAMED(BURLYWOOD), NAMED(CADETBLUE), NAMED(CHARTREUSE),
    NAMED(CHOCOLATE), NAMED(CORAL), NAMED(CORNFLOWERBLUE), NAMED(CORNSILK), NAMED(CRIMSON), NAMED(CYAN),
    NAMED(DARKBLUE), NAMED(DARKCYAN), NAMED(DARKGOLDENROD), NAMED(DARKGRAY), NAMED(DARKGREEN), NAMED(DARKGREY),
    NAMED(DARKKHAKI), NAMED(DARKMAGENTA), NAMED(DARKOLIVEGREEN), NAMED(DARKORANGE), NAMED(DARKORCHID),
    NAMED(DARKRED), NAMED(DARKSALMON), NAMED(DARKSEAGREEN), NAMED(DARKSLATEBLUE), NAMED(DARKSLATEGRAY),
    NAMED(DARKSLATEGREY), NAMED(DARKTURQUOISE), NAMED(DARKVIOLET), NAMED(DEEPGREEN), NAMED(DEEPPINK),
    NAMED(DEEPSKYBLUE), NAMED(DIMGRAY), NAMED(DIMGREY), NAMED(DODGERBLUE), NAMED(FIREBRICK), NAMED(FLORALWHITE),
    NAMED(FORESTGREEN), NAMED(GAINSBORO), NAMED(GHOSTWHITE), NAMED(GOLD), NAMED(GOLDENROD), NAMED(GREENYELLOW),
    NAMED(GREY), NAMED(HONEYDEW), NAMED(HOTPINK), NAMED(INDIANRED), NAMED(INDIGO), NAMED(IVORY), NAMED(KHAKI),
    NAMED(LAVENDER), NAMED(LAVENDERBLUSH), NAMED(LAWNGREEN), NAMED(LEMONCHIFFON), NAMED(LIGHTBLUE),
    NAMED(LIGHTCORAL), NAMED(LIGHTCYAN), NAMED(LIGHTGOLDENRODYELLOW), NAMED(LIGHTGRAY), NAMED(LIGHTGREEN),
    NAMED(LIGHTGREY), NAMED(LIGHTPINK), NAMED(LIGHTSALMON), NAMED(LIGHTSEAGREEN), NAMED(LIGHTSKYBLUE),
    NAMED(LIGHTSLATEGRAY), NAMED(LIGHTSLATEGREY), NAMED(LIGHTSTEELBLUE), NAMED(LIGHTYELLOW), NAMED(LIMEGREEN),
    NAMED(LINEN), NAMED(MAGENTA), NAMED(MEDIUMAQUAMARINE), NAMED(MEDIUMBLUE), NAMED(MEDIUMORCHID),
    NAMED(MEDIUMPURPLE), NAMED(MEDIUMSEAGREEN), NAMED(MEDIUMSLATEBLUE), NAMED(MEDIUMSPRINGGREEN),
    NAMED(MEDIUMTURQUOISE), NAMED(MEDIUMVIOLETRED), NAMED(MIDNIGHTBLUE), NAMED(MINTCREAM), NAMED(MISTYROSE),
    NAMED(MOCCASIN), NAMED(NAVAJOWHITE), NAMED(OLDLACE), NAMED(OLIVEDRAB), NAMED(ORANGERED), NAMED(ORCHID),
    NAMED(PALEGOLDENROD), NAMED(PALEGREEN), NAMED(PALETURQUOISE), NAMED(PALEVIOLETRED), NAMED(PAPAYAWHIP),
    NAMED(PEACHPUFF), NAMED(PERU), NAMED(PINK), NAMED(PLUM), NAMED(POWDERBLUE), NAMED(ROSYBROWN), NAMED(ROYALBLUE),
    NAMED(SADDLEBROWN), NAMED(SALMON), NAMED(SANDYBROWN), NAMED(SEAGREEN), NAMED(SEASHELL), NAMED(SIENNA),
    NAMED(SKYBLUE), NAMED(SLATEBLUE), NAMED(SLATEGRAY), NAMED(SLATEGREY), NAMED(SNOW), NAMED(SPRINGGREEN),
    NAMED(STEELBLUE), NAMED(TAN), NAMED(THISTLE), NAMED(TOMATO), NAMED(TURQUOISE), NAMED(VIOLET), NAMED(WHEAT),
    NAMED(WHITESMOKE), NAMED(YELLOWGREEN)};

// Reached by the name "crayola24" alone. The complete palette leaves these out, and so do the
// filtered ones made from it.
constexpr NamedColour CRAYONS[] = {
    CRAYON(Apricot), CRAYON(Black), CRAYON(Blue), CRAYON(Blue_Green), CRAYON(Blue_Violet), CRAYON(Brown),
    CRAYON(Carnation_Pink), CRAYON(Cerulean), CRAYON(Dandelion), CRAYON(Gray), CRAYON(Green), CRAYON(Green_Yellow),
    CRAYON(Indigo), CRAYON(Orange), CRAYON(Red), CRAYON(Red_Orange), CRAYON(Red_Violet), CRAYON(Scarlet),
    CRAYON(Violet), CRAYON(Violet_Red), CRAYON(Yellow), CRAYON(Yellow_Green), CRAYON(Yellow_Orange), CRAYON(White)};

constexpr NamedColour BLACK_AND_WHITE[] = {NAMED(WHITE), NAMED(BLACK)};
// Belongs to no table; `completePalette` adds it.
constexpr NamedColour SYSTEM_BLUE = NAMED(QUORLBLUE);

#undef CRAYON
#undef NAMED
// clang-format on

/// The basic palette opens with this many neutral colours.
constexpr int BASIC_NEUTRALS = 4;
// The limit itself is excluded: channels that differ by 49 still count as grey, by 50 no longer.
constexpr double GREY_SPREAD = 50;

// Builds a new vector on each call, so callers may change theirs. The copied names stay valid
// because they are views of string literals.
Palette completePalette()
{
    Palette palette(std::begin(BASIC), std::end(BASIC));
    // Inserting before the last element places the blue between PURPLE and FUCHSIA, at index 16 of
    // what are then 18 entries.
    palette.insert(palette.end() - 1, SYSTEM_BLUE);
    palette.insert(palette.end(), std::begin(EXTENDED), std::end(EXTENDED));
    return palette;
}

// Keeps the entries that pass, in the order of the complete palette. The test is negated because
// `erase_if` removes what its predicate accepts. A plain function pointer is enough here, so a
// lambda passed in must not capture anything.
Palette coloursPassing(bool (*test)(const Rgb&))
{
    Palette palette = completePalette();
    std::erase_if(palette, [test](const NamedColour& entry) { return !test(ColourTable::hexToRgb(entry.colour)); });
    return palette;
}

// All three pairs are needed. With r = 100, g = 140 and b = 60, red is within 40 of both others,
// but green and blue are 80 apart, so the colour is not grey. Black and white have no spread and
// pass.
bool isGreyish(const Rgb& c)
{
    return std::abs(c.b - c.r) < GREY_SPREAD && std::abs(c.b - c.g) < GREY_SPREAD && std::abs(c.r - c.g) < GREY_SPREAD;
}

} // namespace

// Names are compared exactly, including case, so "Basic" finds nothing.
Palette paletteNamed(std::string_view name)
{
    if (name == "basic")
        return {std::begin(BASIC), std::end(BASIC)};
    if (name == "basicHues")
        return {std::begin(BASIC) + BASIC_NEUTRALS, std::end(BASIC)};
    if (name == "B&W")
        return {std::begin(BLACK_AND_WHITE), std::end(BLACK_AND_WHITE)};
    if (name == "extended")
        return {std::begin(EXTENDED), std::end(EXTENDED)};
    if (name == "crayola24")
        return {std::begin(CRAYONS), std::end(CRAYONS)};
    // `getNames` uses this name as its default and `getClosestRGB` as its fallback, so renaming it
    // means changing both.
    if (name == "complete")
        return completePalette();
    // These three tests let ties through, so the palettes overlap: 0xFFFF00 is in red and green,
    // and a neutral such as white is in all three as well as in grey.
    if (name == "red")
        return coloursPassing([](const Rgb& c) { return c.r >= c.g && c.r >= c.b; });
    if (name == "green")
        return coloursPassing([](const Rgb& c) { return c.g >= c.r && c.g >= c.b; });
    if (name == "blue")
        return coloursPassing([](const Rgb& c) { return c.b >= c.r && c.b >= c.g; });
    if (name == "gray" || name == "grey")
        return coloursPassing(isGreyish);
    // Callers recognise an unknown name by this empty palette; `paletteOrWarning` turns it into a
    // warning.
    return {};
}

} // namespace velmora
