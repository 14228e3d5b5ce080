/*
 * Holds the two folder colours and the arrow option, which draw reads, and gives access to the
 * arrow that it made.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class Arrow1;

/// A folder with its front flap tipped open.
class OpenFileIcon1 : public DrawPrimitive1 {
    REFLECTED(OpenFileIcon1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    Colour frontFillColour() const { return frontFillColour_; }
    void setFrontFillColour(Colour value) { frontFillColour_ = value; }
    Colour backFillColour() const { return backFillColour_; }
    void setBackFillColour(Colour value) { backFillColour_ = value; }
    bool showArrow() const { return showArrow_; }
    void setShowArrow(bool value) { showArrow_ = value; }

    // Null until a draw with showArrow set. Each draw makes a new arrow or none, so fetch it again
    // afterwards.
    Ref<Arrow1> arrow() const { return arrow_; }

private:
    Colour frontFillColour_ = 0x000000;
    Colour backFillColour_ = 0xFFFFFF;
    bool showArrow_ = false;
    Ref<Arrow1> arrow_;
    IconParts parts_;
};

} // namespace velmora
