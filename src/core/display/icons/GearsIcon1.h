/*
 * Declares a gear whose central disc has its own colour, alpha and radius, apart from the fill and
 * outline of the teeth.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// An eight-toothed gear with a round hole.
class GearsIcon1 : public DrawPrimitive1 {
    REFLECTED(GearsIcon1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    // A whole number, so the disc is either unseen at 0 or opaque at 1.
    unsigned innerCircleFillAlpha() const { return innerCircleFillAlpha_; }
    void setInnerCircleFillAlpha(unsigned value) { innerCircleFillAlpha_ = value; }
    /// 0 derives it from the size.
    unsigned innerCircleRadius() const { return innerCircleRadius_; }
    // Taken as it is, not in gear units, so a set radius does not grow with the icon.
    void setInnerCircleRadius(unsigned value) { innerCircleRadius_ = value; }
    Colour innerCircleFillColour() const { return innerCircleFillColour_; }
    void setInnerCircleFillColour(Colour value) { innerCircleFillColour_ = value; }

private:
    unsigned innerCircleFillAlpha_ = 1;
    unsigned innerCircleRadius_ = 0;
    Colour innerCircleFillColour_ = 0xFFFFFF;
};

} // namespace velmora
