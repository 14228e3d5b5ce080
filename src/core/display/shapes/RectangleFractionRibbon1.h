#pragma once

#include "core/display/shapes/Rectangle1.h"

namespace velmora {

/// One colour of a ribbon and its share of the width.
struct ColourBand {
    Colour colour = 0;
    double weight = 0;
};

template <>
struct ValueTraits<ColourBand> {
    static Value write(const ColourBand& band);
    static bool read(const Value& value, ColourBand& result);
};

/// A rectangle filled from left to right with weighted colour bands that blend into each other.
class RectangleFractionRibbon1 : public Rectangle1 {
    REFLECTED(RectangleFractionRibbon1, Rectangle1)

public:
    void construct() override;
    void draw() override;

    const std::vector<ColourBand>& coloursArray() const { return coloursArray_; }
    void setColoursArray(const std::vector<ColourBand>& value) { coloursArray_ = value; }

private:
    std::vector<ColourBand> coloursArray_ = {{0xFF0000, 1}, {0xFFFFFF, 1}, {0xFF0000, 1}};
};

} // namespace velmora
