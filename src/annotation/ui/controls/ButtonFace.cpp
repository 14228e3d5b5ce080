/*
 * Builds the parts of a rounded button from one rectangle: a shadow set two units right and down,
 * a highlight that starts hidden, and two backgrounds whose colours come from Shading.
 */
#include "annotation/ui/controls/ButtonFace.h"

#include "core/older/draw/glyphs/kyRoundedRectangleSimple.h"
#include <numbers>

namespace velmora::older {

namespace {

constexpr double CORNER_RADIUS = 7;
constexpr double SHADING_END = 200;
constexpr Colour SHADOW_COLOUR = 0x666666;
constexpr Colour HIGHLIGHT_COLOUR = 0x0FFFF0;

} // namespace

GlyphStyle Shading::style(const LineStyle& line, const GradientBox& box, GradientType type) const
{
    // Gradient ratios run from 0 to 255, so the second colour is reached at 200 / 255, about 78%
    // of the way, and fills the rest.
    return {line, {}, GradientFill{type, {from, to}, {}, {0, SHADING_END}}, box};
}

ButtonLayers roundedFace(Shading normal, Shading rollOver, Point size)
{
    const RoundedRectangleGeometry shape{0, 0, size.x, size.y, CORNER_RADIUS};
    const GradientBox downward{size.x, size.x, std::numbers::pi / 2};
    return {
        .shadow =
            kyRoundedRectangleSimple::pair({{"x", 2}, {"y", 2}}, shape, {{1, SHADOW_COLOUR}, SolidFill{SHADOW_COLOUR}}),
        .highlight = kyRoundedRectangleSimple::pair({{"visible", false}}, shape, {crispLine(6, HIGHLIGHT_COLOUR)}),
        .background = kyRoundedRectangleSimple::pair({}, shape, normal.style(crispLine(1), downward)),
        .rollOver = kyRoundedRectangleSimple::pair({}, shape, rollOver.style(crispLine(1), downward)),
    };
}

} // namespace velmora::older
