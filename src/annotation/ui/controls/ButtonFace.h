#pragma once

#include "annotation/ui/controls/kyButtonSimple.h"
#include "core/older/draw/glyphs/GlyphStyle.h"

namespace velmora::older {

/// The side of a square button in its own units.
inline constexpr double BUTTON_SIDE = 50;

/// The two colours of a gradient, which reaches the second before its end.
struct Shading {
    Colour from = 0;
    Colour to = 0;

    /// That gradient over the box, inside the line.
    GlyphStyle style(const LineStyle& line, const GradientBox& box, GradientType type = GradientType::Linear) const;
};

/// A pixel-hinted line with square caps.
constexpr LineStyle crispLine(double thickness, Colour colour = 0, double alpha = 1)
{
    return {thickness, colour, alpha, true, LineScaleMode::Normal, CapsStyle::Square};
}

/// The shadow, frame and two backgrounds, shaded downward, of a rounded button.
ButtonLayers roundedFace(Shading normal, Shading rollOver, Point size = {BUTTON_SIDE, BUTTON_SIDE});

} // namespace velmora::older
