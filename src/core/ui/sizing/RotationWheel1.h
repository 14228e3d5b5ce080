#pragma once

#include "core/display/shapes/Circle1.h"

namespace velmora {

class DragEvent;
class ThumbRotating1;

/// A ring with a knob that is dragged round to set an angle. Dispatches copies of the knob's `DragEvent`s. Angles are
/// in radians, clockwise from the right.
class RotationWheel1 : public Circle1 {
    REFLECTED(RotationWheel1, Circle1)

public:
    /// Takes the angle and whether the drag has ended.
    using RotationHandler = Callback<double, bool>;

    void construct() override;
    void draw() override;

    Ref<ThumbRotating1> thumb() const { return thumb_; }
    /// The circle that the knob rides on.
    Ref<Circle1> insideCircle() const { return insideCircle_; }
    const RotationHandler& rotationHandler() const { return rotationHandler_; }
    void setRotationHandler(RotationHandler handler) { rotationHandler_ = std::move(handler); }
    bool snapAngle() const { return snapAngle_; }
    void setSnapAngle(bool snap) { snapAngle_ = snap; }
    /// The snapping step, in degrees.
    double baseAngleForSnap() const { return baseAngleForSnap_; }
    void setBaseAngleForSnap(double degrees) { baseAngleForSnap_ = degrees; }
    double rotationAngle() const { return rotationAngle_; }
    void setRotationAngle(double angle) { rotationAngle_ = angle; }
    // Both offsets lie between the reported angle and the knob's place.
    double angleOffset() const { return angleOffset_; }
    void setAngleOffset(double angle) { angleOffset_ = angle; }
    double triangleOffset() const { return triangleOffset_; }
    void setTriangleOffset(double angle) { triangleOffset_ = angle; }
    /// Every drawing sets it anew from the device's handle size.
    double minimumThumbSize() const { return minimumThumbSize_; }
    void setMinimumThumbSize(double size) { minimumThumbSize_ = size; }
    bool hideIfSmall() const { return hideIfSmall_; }
    void setHideIfSmall(bool hide) { hideIfSmall_ = hide; }

    void adjustThumbPositionByAngle(double angle, bool dragAtEnd = false, bool callRotationHandler = true);
    /// The point is in the wheel's coordinates.
    void adjustThumbPositionByPoint(Point point, bool dragAtEnd = false);
    /// From 0 up to and including a full turn.
    double getNearestAngleTo(double angle) const;
    void changeVisibility(bool visible);
    /// Shows the wheel only when it is large enough to be turned.
    void checkVisibilityThreshold();

private:
    void drawInsideCircle();
    void createThumb(double thumbRadius);
    void handleThumbDrag(DragEvent& event);

    Ref<ThumbRotating1> thumb_;
    Ref<Circle1> insideCircle_;
    RotationHandler rotationHandler_;
    bool snapAngle_ = true;
    double baseAngleForSnap_ = 15;
    double rotationAngle_ = 0;
    double angleOffset_ = 0;
    double triangleOffset_ = 0;
    double minimumThumbSize_ = 15;
    bool hideIfSmall_ = true;
};

} // namespace velmora
