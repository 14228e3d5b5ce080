#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// An open bin with the recycling symbol on its front.
class RecycleBin1 : public DrawPrimitive1 {
    REFLECTED(RecycleBin1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    Colour symbolFillColour() const { return symbolFillColour_; }
    void setSymbolFillColour(Colour value) { symbolFillColour_ = value; }
    Colour symbolOutlineColour() const { return symbolOutlineColour_; }
    void setSymbolOutlineColour(Colour value) { symbolOutlineColour_ = value; }
    double symbolOutlineThickness() const { return symbolOutlineThickness_; }
    void setSymbolOutlineThickness(double value) { symbolOutlineThickness_ = value; }
    /// Of the back wall; 0 derives it from the fill colour.
    Colour darkerFillColour() const { return darkerFillColour_; }
    void setDarkerFillColour(Colour value) { darkerFillColour_ = value; }

private:
    Colour symbolFillColour_ = 0xFFFFFF;
    Colour symbolOutlineColour_ = 0x000000;
    double symbolOutlineThickness_ = 0;
    Colour darkerFillColour_ = 0;
};

} // namespace velmora
