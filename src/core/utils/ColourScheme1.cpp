/*
 * Builds the shared colour schemes and new ones derived from a base colour. Both ways go through
 * the same helpers: one sets the face, outline and text and leaves the highlight pair at its
 * defaults, and the other then swaps that pair for light text. The shared schemes live in the
 * run's state, so an accessor hands out the same object on every call and a change to it shows
 * wherever that scheme is used.
 */
#include "core/utils/ColourScheme1.h"

#include "platform/object/RunState.h"

namespace velmora {
namespace {

constexpr Colour TITLE_BAR_BLUE = 0x7A9AD0;
constexpr double BRIGHTENING_STEP = 40;
constexpr double DARKENING_STEP = 30;

Ref<ColourScheme1> schemeOf(Colour bottom, Colour top, Colour outline, Colour text)
{
    const auto scheme = make<ColourScheme1>();
    scheme->setFillColourBottom(bottom);
    scheme->setFillColourTop(top);
    scheme->setOutlineColour(outline);
    scheme->setTextColour(text);
    return scheme;
}

/// Light text goes with the two greens of the highlight the other way round.
Ref<ColourScheme1> lightTextScheme(Colour bottom, Colour top, Colour text)
{
    // The text colour doubles as the outline. The highlight pair still has its defaults here, so
    // the swap makes the fill `DARK_LIME` and its outline `LIME`.
    const Ref<ColourScheme1> scheme = schemeOf(bottom, top, text, text);
    const Colour fill = scheme->highlightColour();
    scheme->setHighlightColour(scheme->highlightOutlineColour());
    scheme->setHighlightOutlineColour(fill);
    return scheme;
}

} // namespace

/// The standard schemes, made once for the run.
struct ColourScheme1::Shared {
    Ref<ColourScheme1> light = make<ColourScheme1>();
    Ref<ColourScheme1> dark =
        lightTextScheme(kyColour::QUORLBLUE, kyColour::brighten(kyColour::QUORLBLUE, 30), PALE_CYAN);
    Ref<ColourScheme1> darkScrivet = schemeOf(0x0099FF, 0x00EEFF, kyColour::BLACK, kyColour::BLACK);
    Ref<ColourScheme1> lightTitleBar =
        schemeOf(kyColour::brighten(TITLE_BAR_BLUE, 40), kyColour::brighten(TITLE_BAR_BLUE, 80), TITLE_BAR_BLUE,
                 kyColour::QUORLBLUE);
};

DESCRIBE(ColourScheme1)
{
    info.field("fillColourBottom", &ColourScheme1::fillColourBottom_);
    info.field("fillColourTop", &ColourScheme1::fillColourTop_);
    info.field("outlineColour", &ColourScheme1::outlineColour_);
    info.field("textColour", &ColourScheme1::textColour_);
    info.field("highlightColour", &ColourScheme1::highlightColour_);
    info.field("highlightOutlineColour", &ColourScheme1::highlightOutlineColour_);
}

ColourScheme1::ColourScheme1(const Bag& bag, bool verbose) : Object1({}, verbose)
{
    // Not left to the base, whose constructor runs before the colours exist.
    setProps(bag);
}

// A copy takes the same path as a scheme built from a bag, so the colours are set after their
// defaults exist.
ColourScheme1::ColourScheme1(const Ref<ColourScheme1>& original, bool verbose)
    : ColourScheme1(original->toBag(), verbose)
{}

Ref<ColourScheme1> ColourScheme1::LIGHT()
{
    return runState<Shared>().light;
}

Ref<ColourScheme1> ColourScheme1::DARK()
{
    return runState<Shared>().dark;
}

Ref<ColourScheme1> ColourScheme1::DARK_SCRIVET()
{
    return runState<Shared>().darkScrivet;
}

Ref<ColourScheme1> ColourScheme1::LIGHT_TITLEBAR()
{
    return runState<Shared>().lightTitleBar;
}

Ref<ColourScheme1> ColourScheme1::createScheme(Colour base, bool useDarkText)
{
    const Colour top = kyColour::brighten(base, BRIGHTENING_STEP);
    // The steps build on each other: the top is the base brightened once, and light text is that
    // top brightened once more.
    if (!useDarkText)
        return lightTextScheme(base, top, kyColour::brighten(top, BRIGHTENING_STEP));
    // Dark text is the base darkened twice, the second time starting from the result of the first.
    const Colour text = kyColour::darken(kyColour::darken(base, DARKENING_STEP), DARKENING_STEP);
    return schemeOf(base, top, text, text);
}

} // namespace velmora
