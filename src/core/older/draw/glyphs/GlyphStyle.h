#pragma once

#include "platform/display/DrawingStyles.h"

namespace velmora::older {

/// A glyph's fill of one colour.
struct SolidFill {
    Colour colour = 0;
    double alpha = 1;
};

/// A colour that has no alpha of its own is opaque.
struct GradientFill {
    GradientType type = GradientType::Linear;
    std::vector<Colour> colours;
    std::vector<double> alphas;
    std::vector<double> ratios;
    SpreadMethod spreadMethod = SpreadMethod::Pad;
    InterpolationMethod interpolationMethod = InterpolationMethod::Rgb;
    double focalPointRatio = 0;
};

/// The size, turn and place of a glyph's gradient.
struct GradientBox {
    double width = 100;
    double height = 100;
    double rotation = 0;
    double x = 0;
    double y = 0;
};

/// The outline and fill of a glyph: `{{1, BLACK}, SolidFill{blue}}`. A solid fill wins over a gradient.
struct GlyphStyle {
    LineStyle lineStyleArray;
    std::optional<SolidFill> beginFillArray;
    std::optional<GradientFill> beginGradientFillArray;
    GradientBox createGradientBoxArray;
};

} // namespace velmora::older
