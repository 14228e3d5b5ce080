#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class Circle1;
class DraggableInteractiveObject;

/// A round handle: a visible knob inside a larger invisible hit circle. Its drag controller reports presses and drags
/// but never moves it. It must be in its parent when it is first drawn.
class ThumbCircular1 : public DrawPrimitive1 {
    REFLECTED(ThumbCircular1, DrawPrimitive1)

public:
    static constexpr double DEFAULT_RADIUS = 15;

    void construct() override;
    void draw() override;

    /// Of the hit circle; writing it also sets `visibleRadius`.
    double radius() const { return radius_; }
    void setRadius(double radius);
    double visibleRadiusPercent() const { return visibleRadiusPercent_; }
    /// Takes effect when `radius` is next written, so it goes first in a bag.
    void setVisibleRadiusPercent(double share) { visibleRadiusPercent_ = share; }
    /// Of the knob.
    double visibleRadius() const { return visibleRadius_; }
    void setVisibleRadius(double radius) { visibleRadius_ = radius; }
    Align visibleAlign() const { return visibleAlign_; }
    void setVisibleAlign(Align align) { visibleAlign_ = align; }
    VAlign visibleVAlign() const { return visibleVAlign_; }
    void setVisibleVAlign(VAlign vAlign) { visibleVAlign_ = vAlign; }
    /// In degrees.
    double iconRotation() const { return iconRotation_; }
    void setIconRotation(double degrees) { iconRotation_ = degrees; }

    // Each is empty until the first drawing.
    Ref<Draw1> thumbIcon() const { return thumbIcon_; }
    Ref<DraggableInteractiveObject> dio() const { return dio_; }
    Ref<Circle1> outerBigCircle() const { return outerBigCircle_; }
    Ref<Circle1> innerBigCircle() const { return innerBigCircle_; }
    Ref<Circle1> outerSmallCircle() const { return outerSmallCircle_; }
    Ref<Circle1> innerSmallCircle() const { return innerSmallCircle_; }

    /// Scales the hit circle, never below the knob's size; the knob keeps or regains its full size.
    void changeScale(double scale);
    /// Scales the hit circle and the knob.
    void changeAllScales(double scale);

protected:
    /// Draws the icon, made the first time, from the bag and centres it in the disc.
    void drawIcon(const Class* iconClass, const Ref<Circle1>& disc, const Bag& bag);

private:
    void buildCircles();
    Ref<Circle1> addCircle(const Ref<DisplayObjectContainer>& parent, double radius, Colour fill);
    void drawCircles();
    void layOutCircles();
    void scaleAndAlign(const Ref<Circle1>& circle, double scale, double side = NaN) const;
    void centreInnerDiscs();

    double radius_ = DEFAULT_RADIUS;
    double visibleRadiusPercent_ = 0.75;
    double visibleRadius_ = 7;
    Align visibleAlign_ = Align::Centre;
    VAlign visibleVAlign_ = VAlign::Middle;
    double iconRotation_ = 0;
    Ref<Draw1> thumbIcon_;
    Ref<DraggableInteractiveObject> dio_;
    Ref<Circle1> outerBigCircle_;
    Ref<Circle1> innerBigCircle_;
    Ref<Circle1> outerSmallCircle_;
    Ref<Circle1> innerSmallCircle_;
};

} // namespace velmora
