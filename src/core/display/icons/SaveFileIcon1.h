/*
 * Declares a disk icon with two colours, whose plates are held in parts_ and rebuilt by draw.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class RoundedRectangle1;

/// A floppy disk.
class SaveFileIcon1 : public DrawPrimitive1 {
    REFLECTED(SaveFileIcon1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    Colour frontFillColour() const { return frontFillColour_; }
    void setFrontFillColour(Colour value) { frontFillColour_ = value; }
    Colour backFillColour() const { return backFillColour_; }
    void setBackFillColour(Colour value) { backFillColour_ = value; }

private:
    // `margin` is kept free on both sides, so the plate is always centred across the icon.
    Ref<RoundedRectangle1> addPlate(double margin, double top, double plateHeight);

    // Also used for the body's outline and the slot.
    Colour frontFillColour_ = 0x000000;
    Colour backFillColour_ = 0xFFFFFF;
    IconParts parts_;
};

} // namespace velmora
