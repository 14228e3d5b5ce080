#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora {
class RotationWheel1;
}

namespace velmora::older {

class kyCanvas;
class kyCanvas_Editor;

/// Owns the editor's rotation wheel, and turns the selected object as its knob is dragged.
class kyCanvas_EditorRotating : public Object {
public:
    kyCanvas_EditorRotating(const Ref<kyCanvas_Editor>& editor, const Ref<kyCanvas>& canvas, int circleSize);
    void construct() override;

    Ref<RotationWheel1> rotatingWheel() const { return rotatingWheel_; }

    void fadeInRotationWheel();
    /// Waits while the knob is dragged.
    void fadeOutRotationWheel();
    /// Centres the wheel in a rectangle of the editor. The angle is in radians.
    void placeRotationWheel(double drawWidth, double drawHeight, double localX, double localY, double rotationAngle);

    /// Where the knob starts, in degrees: a triangle keeps its turn in its corners.
    double triangleOffset() const;
    void setTriangleOffset(double degrees);

private:
    void setOpacity(double ringAlpha, double knobAlpha);
    void handleWheelRotationStart();
    void handleWheelRotation(double angle, bool atEnd);
    void handleWheelRotationEnd();

    Weak<kyCanvas_Editor> editor_;
    Weak<kyCanvas> theCanvas_;
    Ref<RotationWheel1> rotatingWheel_;
    int circleSize_;
    bool currentlyRotating_ = false;
};

} // namespace velmora::older
