/*
 * Declares an icon of three squares and two arrows grouped under one holder. The settings are only
 * stored and take effect at the next draw(), which also replaces all the figures that the getters
 * return.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

class Arrow1;
class Rectangle1;
class Sprite;

/// One square with two arrows pointing from it toward two more.
class ExtendSelectionIcon1 : public DrawPrimitive1 {
    REFLECTED(ExtendSelectionIcon1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;

    // In degrees, applied to the holder and so to all figures at once.
    double iconRotation() const { return iconRotation_; }
    void setIconRotation(double value) { iconRotation_ = value; }
    // The side of a square as a share of the icon's width, not of its height.
    double rectanglePercent() const { return rectanglePercent_; }
    void setRectanglePercent(double value) { rectanglePercent_ = value; }
    Colour highlightColour() const { return highlightColour_; }
    void setHighlightColour(Colour value) { highlightColour_ = value; }

    // Top and bottom name the places before the holder turns; the default half turn swaps them on
    // screen.
    Ref<Rectangle1> topRectangle1() const { return topRectangle1_; }
    Ref<Rectangle1> topRectangle2() const { return topRectangle2_; }
    Ref<Rectangle1> bottomRectangle() const { return bottomRectangle_; }
    Ref<Arrow1> leftArrow() const { return leftArrow_; }
    Ref<Arrow1> rightArrow() const { return rightArrow_; }
    Ref<Sprite> imageHolder() const { return imageHolder_; }

private:
    double iconRotation_ = 180;
    double rectanglePercent_ = 0.35;
    Colour highlightColour_ = 0xFF00FF;
    Ref<Rectangle1> topRectangle1_;
    Ref<Rectangle1> topRectangle2_;
    Ref<Rectangle1> bottomRectangle_;
    Ref<Arrow1> leftArrow_;
    Ref<Arrow1> rightArrow_;
    // Parent of the squares and arrows, which are placed in its coordinates.
    Ref<Sprite> imageHolder_;
    IconParts parts_;
};

} // namespace velmora
