/*
 * Keeps a knob on the rim of a ring and turns its place into an angle. A drag goes to
 * handleThumbDrag, which converts the mouse position to an angle, moves the knob, tells the
 * rotation handler and then passes on a copy of the event. Drawing builds the inner circle before
 * the knob, because placing the knob reads that circle's radius.
 */
#include "core/ui/sizing/RotationWheel1.h"

#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

constexpr Colour OUTLINE = 0x555555;
constexpr double FULL_TURN = 2 * PI;
/// The icon's rotation, in degrees, while the knob is at the right.
constexpr double ICON_TILT = 45;
/// A wheel no wider than this many visible handle radii is too small to turn.
constexpr double SMALLEST_WIDTH_IN_HANDLES = 4.5;

} // namespace

DESCRIBE(RotationWheel1)
{
    info.field("snapAngle", &RotationWheel1::snapAngle_);
    info.field("baseAngleForSnap", &RotationWheel1::baseAngleForSnap_);
    info.field("rotationAngle", &RotationWheel1::rotationAngle_);
    info.field("angleOffset", &RotationWheel1::angleOffset_);
    info.field("triangleOffset", &RotationWheel1::triangleOffset_);
    info.field("minimumThumbSize", &RotationWheel1::minimumThumbSize_);
    info.field("hideIfSmall", &RotationWheel1::hideIfSmall_);
}

void RotationWheel1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(1);
    setOutlineColour(OUTLINE);
}

void RotationWheel1::draw()
{
    Super::draw();
    drawInsideCircle();

    minimumThumbSize_ = 2.0 * SystemUtil::getImageResizingThumbRadius();
    // The knob's diameter is half the wheel's radius, kept between one and two minimum sizes and
    // never above the button size. With a minimum of 20 and a button size of 40, a wheel of radius
    // 60 gets 30.
    const double diameter =
        min(SystemUtil::getButtonSize(), clamp(radius() / 2, minimumThumbSize_, 2 * minimumThumbSize_));
    if (thumb_)
        thumb_->setRadius(diameter / 2);
    else
        createThumb(diameter / 2);
    // A redraw only puts the knob back: it neither snaps the angle nor calls the handler.
    adjustThumbPositionByAngle(rotationAngle_, false, false);
    thumb_->outerBigCircle()->setVisible(false);
    dispatchEvent(make<Event>(Event::CHANGE, true));
}

void RotationWheel1::drawInsideCircle()
{
    if (!insideCircle_) {
        insideCircle_ = DisplayObject1::create<Circle1>(this,
                                                        {{"lineStyleArrayInit", lineStyleArrayInit()},
                                                         {"outlineColour", kyColour::LIGHTGREY},
                                                         {"fillType", FillType::None}},
                                                        false);
    }
    // Shifting the corner by as much as the radius shrinks keeps both circles concentric: radius
    // 50 and thickness 1 give a corner at 2 and a radius of 48.
    const double inset = 2 * outlineThickness();
    insideCircle_->setProps({{"x", inset}, {"y", inset}, {"radius", radius() - inset}});
}

void RotationWheel1::createThumb(double thumbRadius)
{
    // visibleRadiusPercent precedes radius because setRadius multiplies by it.
    thumb_ = DisplayObject1::create<ThumbRotating1>(this, {{"visibleRadiusPercent", 1},
                                                           {"radius", thumbRadius},
                                                           {"outlineThickness", max(1, round(outlineThickness() / 3))},
                                                           {"iconRotation", ICON_TILT}});
    for (const auto type : {DragEvent::DRAG_START, DragEvent::DRAG_MOVE, DragEvent::DRAG_END})
        thumb_->dio()->addEventListener(type, this, &RotationWheel1::handleThumbDrag);
}

void RotationWheel1::handleThumbDrag(DragEvent& event)
{
    // A press alone leaves the knob and the angle as they were.
    if (event.type() != DragEvent::DRAG_START)
        adjustThumbPositionByPoint({mouseX(), mouseY()}, event.type() == DragEvent::DRAG_END);
    event.cloneEvent({}, true, this);
}

void RotationWheel1::adjustThumbPositionByPoint(Point point, bool dragAtEnd)
{
    adjustThumbPositionByAngle(getAngle(point.x, point.y) - angleOffset_ - triangleOffset_, dragAtEnd);
}

void RotationWheel1::adjustThumbPositionByAngle(double angle, bool dragAtEnd, bool callRotationHandler)
{
    rotationAngle_ = dragAtEnd && snapAngle_ ? getNearestAngleTo(angle) : angle;
    if (thumb_) {
        // x and y are the thumb's corner, hence the half knob. At place 0 with radius 50, orbit 48
        // and half knob 10, the corner is at (88, 40).
        const double place = rotationAngle_ + angleOffset_ + triangleOffset_;
        const double orbit = insideCircle_->radius();
        const double halfKnob = thumb_->outerSmallCircle()->radius() * thumb_->scaleX();
        thumb_->setX(radius() + orbit * std::cos(place) - halfKnob);
        thumb_->setY(radius() + orbit * std::sin(place) - halfKnob);
        thumb_->setIconRotation(toDegrees(place) + ICON_TILT);
        thumb_->draw();
    }
    if (callRotationHandler)
        rotationHandler_(rotationAngle_, dragAtEnd);
}

double RotationWheel1::getNearestAngleTo(double angle) const
{
    // Whole turns lift a negative angle to zero or above before it is rounded to a step. With
    // steps of 15 degrees, -10 becomes 350 and then 345, while -5 becomes 355 and then 360, not 0.
    if (angle < 0)
        angle += FULL_TURN * std::ceil(-angle / FULL_TURN);
    const double step = toRadians(baseAngleForSnap_);
    return step > 0 ? round(angle / step) * step : angle;
}

void RotationWheel1::changeVisibility(bool visible)
{
    setVisible(visible);
    if (visible && hideIfSmall_)
        checkVisibilityThreshold();
}

void RotationWheel1::checkVisibilityThreshold()
{
    // The wheel stays hidden before its first drawing and at the exact limit: with a visible
    // handle radius of 8, the circle must be wider than 36.
    const double smallest = std::ceil(SMALLEST_WIDTH_IN_HANDLES * SystemUtil::actualVisibleThumbRadius());
    setVisible(insideCircle_ && smallest < insideCircle_->width());
    dispatchEvent(make<Event>(Event::CHANGE, true));
}

} // namespace velmora
