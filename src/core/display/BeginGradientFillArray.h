#pragma once

#include "platform/display/DrawingStyles.h"

namespace velmora {

class Graphics;

/// A gradient fill, as the arguments of the pen's call.
struct BeginGradientFillArray {
    GradientType type = GradientType::Linear;
    std::vector<Colour> colors;
    std::vector<double> alphas;
    /// The position of each colour along the gradient, from 0 to 255.
    std::vector<double> ratios;
    Matrix matrix;
    SpreadMethod spreadMethod = SpreadMethod::Pad;
    InterpolationMethod interpolationMethod = InterpolationMethod::Rgb;
    double focalPointRatio = 0;

    static BeginGradientFillArray create(const Bag& bag = {});
    void setProps(const Bag& bag = {});
    void applyTo(Graphics& pen) const;

    std::vector<Colour> reverseColors() const { return {colors.rbegin(), colors.rend()}; }
};

} // namespace velmora
