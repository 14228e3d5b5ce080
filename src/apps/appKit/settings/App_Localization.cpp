/*
 * Turns a colour into its English and French names by walking a fixed table from the top and
 * answering the first row whose colour is equal. A colour without a row still gets a usable pair,
 * so callers need no check for a missing name.
 */
#include "apps/appKit/settings/App_Localization.h"

#include "core/utils/kyColour.h"

namespace velmora {

namespace {

struct ColourName {
    Colour colour;
    const char* english;
    const char* french;
};

constexpr ColourName COLOUR_NAMES[] = {
    {kyColour::RED, "Red", "Rouge"},           {kyColour::GREEN, "Green", "Vert"},
    {kyColour::BLUE, "Blue", "Bleu"},          {kyColour::YELLOW, "Yellow", "Jaune"},
    {kyColour::PURPLE, "Purple", "Violet"},    {kyColour::ORANGE, "Orange", "Orange"},
    {kyColour::WHITE, "White", "Blanc"},       {kyColour::SILVER, "Silver", "Argent"},
    {kyColour::GRAY, "Gray", "Gris"},          {kyColour::BLACK, "Black", "Noir"},
    {kyColour::NAVY, "Navy", "Bleu marin"},    {kyColour::AQUA, "Aqua", "Turquoise"},
    {kyColour::TEAL, "Teal", "Bleu sarcelle"}, {kyColour::OLIVE, "Olive", "Olive"},
    {kyColour::LIME, "Lime", "Vert Citron"},   {kyColour::MAROON, "Maroon", "Marron"},
    {kyColour::FUCHSIA, "Fuchsia", "Fuchsia"}, {kyColour::HOTPINK, "Pink", "Rose"},
};

} // namespace

DESCRIBE(App_Localization) {}

TextPair App_Localization::getColourDescription(Colour colour) const
{
    // Only an exact match counts: a shade that differs slightly from a listed one ends up as
    // "Other".
    for (const ColourName& name : COLOUR_NAMES) {
        if (name.colour == colour)
            return {name.english, name.french};
    }
    return {"Other", "Autre"};
}

} // namespace velmora
