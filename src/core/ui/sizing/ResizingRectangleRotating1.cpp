/*
 * Adds a rotation wheel to the resizable frame. The first draw creates the wheel, and every draw,
 * including those during a resize, fits it to the frame's size and angle. Starting to turn it
 * hides the resizing thumbs; ending the turn shows them again and reports it. The turn itself goes
 * to handleWheelRotation, which does nothing at this level.
 */
#include "core/ui/sizing/ResizingRectangleRotating1.h"

#include "core/events/DragEvent.h"
#include "core/events/ResizingRectangleEvent.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

/// The wheel's radius as a share of the frame's shorter side.
constexpr double WHEEL_SHARE = 0.4;

} // namespace

DESCRIBE(ResizingRectangleRotating1)
{
    info.field("rotationAngle", &ResizingRectangleRotating1::rotationAngle_);
    info.field("minimumThumbSize", &ResizingRectangleRotating1::minimumThumbSize_);
}

INSTANCE_PROPERTIES(ResizingRectangleRotating1, "rotationAngle", "minimumThumbSize")

void ResizingRectangleRotating1::draw()
{
    // On the first draw this calls showThumbs before the wheel exists, which is why showThumbs and
    // showWheel check for it.
    Super::draw();
    if (!rotationWheel_)
        createWheel();
    placeRotationWheel();
}

void ResizingRectangleRotating1::createWheel()
{
    using Self = ResizingRectangleRotating1;
    rotationWheel_ = DisplayObject1::create<RotationWheel1>(this,
                                                            {{"name", "resizingRectangleRotationWheel"},
                                                             {"visible", false},
                                                             {"outlineThickness", frameThickness()},
                                                             {"minimumThumbSize", minimumThumbSize_},
                                                             {"rotationAngle", rotationAngle_}},
                                                            false);
    rotationWheel_->setRotationHandler({this, &Self::handleWheelRotation});
    rotationWheel_->addEventListener(DragEvent::DRAG_START, this, &Self::handleWheelRotationStart);
    rotationWheel_->addEventListener(DragEvent::DRAG_END, this, &Self::handleWheelRotationEnd);
}

void ResizingRectangleRotating1::placeRotationWheel()
{
    if (!rotationWheel_)
        return;
    const double radius = WHEEL_SHARE * min(drawWidth(), drawHeight());
    // The position is the corner of the wheel's box, so the radius is taken off to centre it. A
    // frame of 200 by 100 gives radius 40, x 60 and y 10.
    rotationWheel_->setProps({{"radius", radius},
                              {"rotationAngle", rotationAngle_},
                              {"x", drawWidth() / 2 - radius},
                              {"y", drawHeight() / 2 - radius}});

    const Ref<ThumbRotating1> knob = rotationWheel_->thumb();
    const double scale = handleScale();
    // The knob is put back at its angle only when its scale has changed.
    if (knob->scaleX() == scale)
        return;
    knob->setScaleX(scale);
    knob->setScaleY(scale);
    rotationWheel_->adjustThumbPositionByAngle(rotationAngle_, false, false);
}

void ResizingRectangleRotating1::adjustResizersAndRotationWheelBasedOnScale()
{
    placeRotationWheel();
    placeThumbs();
}

void ResizingRectangleRotating1::handleWheelRotationStart(DragEvent& event)
{
    showThumbs(false, as<ThumbCircular1>(event.dragger));
}

void ResizingRectangleRotating1::handleWheelRotationEnd(DragEvent&)
{
    // Comes before the report, so listeners to ROTATE_ENDED find the thumbs showing again.
    showThumbs(true);
    broadcastRotateEnded();
}

void ResizingRectangleRotating1::broadcastRotateEnded()
{
    broadcast(ResizingRectangleEvent::ROTATE_ENDED, {.rotating = true});
}

void ResizingRectangleRotating1::handleWheelRotation(double, bool) {}

void ResizingRectangleRotating1::showWheel(bool visible)
{
    if (rotationWheel_)
        rotationWheel_->changeVisibility(visible);
}

void ResizingRectangleRotating1::showThumbs(bool visible, const Ref<ThumbCircular1>& excluded)
{
    Super::showThumbs(visible, excluded);
    const Ref<ThumbRotating1> knob = rotationWheel_ ? rotationWheel_->thumb() : nullptr;
    // While the knob itself is being dragged, it and the wheel stay as they are. Dragging a
    // resizing thumb hides both.
    if (!knob || (!visible && excluded == knob))
        return;
    knob->setVisible(visible);
    showWheel(visible);
}

bool ResizingRectangleRotating1::ownsThumb(const Ref<ThumbCircular1>& thumb) const
{
    // The knob is a child of the wheel, not of the frame, so without the second test letting go of
    // it would deselect the frame.
    return Super::ownsThumb(thumb) || thumb->parent() == rotationWheel_;
}

void ResizingRectangleRotating1::broadcastStartDrag(MouseEvent& event)
{
    broadcast(ResizingRectangleEvent::START_DRAG,
              {.resizing = is<ThumbCircular1>(event.target()), .rotating = is<ThumbRotating1>(event.target())});
}

} // namespace velmora
