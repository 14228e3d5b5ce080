#include "annotation/ui/editor/kyCanvas_EditorRotating.h"

#include "annotation/ui/canvas/Placement.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "core/events/DragEvent.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

/// In radians: the knob of an unturned object sits up and to the right.
constexpr double ANGLE_OFFSET = -0.66;
constexpr double FADED_RING_ALPHA = 0.05;
constexpr double FADED_KNOB_ALPHA = 0.6;
/// As a share of the smaller side of the rectangle that holds the wheel.
constexpr double RADIUS = 0.4;
constexpr Milliseconds LAYOUT_DELAY = 50ms;

} // namespace

kyCanvas_EditorRotating::kyCanvas_EditorRotating(const Ref<kyCanvas_Editor>& editor, const Ref<kyCanvas>& canvas,
                                                 int circleSize)
    : editor_(editor), theCanvas_(canvas), circleSize_(circleSize)
{}

void kyCanvas_EditorRotating::construct()
{
    Object::construct();
    rotatingWheel_ =
        velmora::DisplayObject1::create<RotationWheel1>(editor_.lock(), {{"outlineThickness", 2},
                                                                         {"minimumThumbSize", 2.5 * circleSize_},
                                                                         {"baseAngleForSnap", 10},
                                                                         {"angleOffset", ANGLE_OFFSET},
                                                                         {"hideIfSmall", false},
                                                                         {"visible", false}});
    rotatingWheel_->setRotationHandler({this, &kyCanvas_EditorRotating::handleWheelRotation});
    rotatingWheel_->addEventListener(velmora::DragEvent::DRAG_START, this,
                                     &kyCanvas_EditorRotating::handleWheelRotationStart);
    rotatingWheel_->addEventListener(velmora::DragEvent::DRAG_END, this,
                                     &kyCanvas_EditorRotating::handleWheelRotationEnd);
    const auto knob = rotatingWheel_->thumb();
    knob->addEventListener(MouseEvent::MOUSE_OVER, this, &kyCanvas_EditorRotating::fadeInRotationWheel);
    knob->addEventListener(MouseEvent::MOUSE_OUT, this, &kyCanvas_EditorRotating::fadeOutRotationWheel);
}

void kyCanvas_EditorRotating::fadeInRotationWheel()
{
    setOpacity(1, 1);
}

void kyCanvas_EditorRotating::fadeOutRotationWheel()
{
    if (!currentlyRotating_)
        setOpacity(FADED_RING_ALPHA, FADED_KNOB_ALPHA);
}

void kyCanvas_EditorRotating::setOpacity(double ringAlpha, double knobAlpha)
{
    rotatingWheel_->setOutlineAlpha(ringAlpha);
    rotatingWheel_->insideCircle()->setOutlineAlpha(ringAlpha);
    rotatingWheel_->draw();
    rotatingWheel_->thumb()->setAlpha(knobAlpha);
}

void kyCanvas_EditorRotating::placeRotationWheel(double drawWidth, double drawHeight, double localX, double localY,
                                                 double rotationAngle)
{
    const double radius = RADIUS * min(drawWidth, drawHeight);
    scaleTo(*rotatingWheel_->thumb(), 1);
    rotatingWheel_->setRadius(radius);
    rotatingWheel_->setRotationAngle(rotationAngle);
    rotatingWheel_->draw();
    moveTo(*rotatingWheel_, {localX + drawWidth / 2 - radius, localY + drawHeight / 2 - radius});
}

double kyCanvas_EditorRotating::triangleOffset() const
{
    return toDegrees(rotatingWheel_->triangleOffset());
}

void kyCanvas_EditorRotating::setTriangleOffset(double degrees)
{
    rotatingWheel_->setTriangleOffset(toRadians(degrees));
    rotatingWheel_->draw();
}

void kyCanvas_EditorRotating::handleWheelRotationStart()
{
    currentlyRotating_ = true;
    theCanvas_->setChangingInstantSetting(true);
    theCanvas_->stopTextFieldInput();
    editor_->resizerLayer()->changeResizerVisibility(false);
    editor_->box()->setVisible(false);
    fadeInRotationWheel();
    rotatingWheel_->setVisible(true);
}

void kyCanvas_EditorRotating::handleWheelRotation(double angle, bool)
{
    theCanvas_->stopTextFieldInput();
    editor_->currentLayer()->rotateLayer(toDegrees(angle));
}

void kyCanvas_EditorRotating::handleWheelRotationEnd()
{
    editor_->currentLayer()->stopRotation();
    currentlyRotating_ = false;
    fadeOutRotationWheel();
    delayedCall(LAYOUT_DELAY, editor_, &kyCanvas_Editor::positionEditor);
}

} // namespace velmora::older
