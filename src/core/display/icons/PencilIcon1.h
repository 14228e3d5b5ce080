/*
 * Holds the colours of the eraser, the wood and the lead, which draw reads; the painted body uses
 * the inherited fill colour.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// An upright pencil, point down.
class PencilIcon1 : public DrawPrimitive1 {
    REFLECTED(PencilIcon1, DrawPrimitive1)

public:
    // Sets the fill, outline and height, replacing whatever they were before the call.
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    Colour woodColour() const { return woodColour_; }
    void setWoodColour(Colour value) { woodColour_ = value; }
    Colour eraserColour() const { return eraserColour_; }
    void setEraserColour(Colour value) { eraserColour_ = value; }
    Colour leadColour() const { return leadColour_; }
    void setLeadColour(Colour value) { leadColour_ = value; }

private:
    Colour woodColour_ = 0xCD9835;
    Colour eraserColour_ = 0xFD989B;
    Colour leadColour_ = 0x666666;
};

} // namespace velmora
