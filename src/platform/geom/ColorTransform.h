#pragma once

#include "platform/object/Numbers.h"

namespace velmora {

/// Changes each channel, counted from 0 to 255, to channel × multiplier + offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// The three colour offsets as one colour.
    Colour color() const;
    /// Makes everything come out in that colour; opacity is left alone.
    void setColor(Colour colour);

    /// This transform followed by `next`.
    ColorTransform then(const ColorTransform& next) const;
    /// Takes and gives 0xAARRGGBB.
    std::uint32_t apply(std::uint32_t argb) const;
    /// Whether it does nothing but scale the opacity.
    bool onlyFades() const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace velmora
