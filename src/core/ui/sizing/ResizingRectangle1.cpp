/*
 * Lets the user select a frame, drag its body and resize it by thumbs. The first draw creates the
 * thumbs, and each draw puts them back in place. A thumb's drag events record the active thumb and
 * its press point, then run adjustByPosition, which turns pointer movement into a step, applies it
 * and redraws. Body presses use separate stage listeners, while a release elsewhere is watched for
 * on the background target. Hidden or shown thumbs follow these states through showThumbs.
 */
#include "core/ui/sizing/ResizingRectangle1.h"

#include "core/display/shapes/Circle1.h"
#include "core/events/DragEvent.h"
#include "core/events/ResizingRectangleEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/utils/KeepClear.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

// Reached through static accessors, so the flag belongs to no single frame.
struct DeselectWatch {
    bool armed = false;
};

struct ThumbPlace {
    Align align;
    VAlign vAlign;
    double iconRotation;

    bool isCorner() const { return align != Align::Centre && vAlign != VAlign::Middle; }
};

// Corners come first, so the first four indices of the thumb array name the same thumbs whether or
// not skewing adds the edge thumbs.
constexpr ThumbPlace THUMB_PLACES[] = {
    {Align::Left, VAlign::Top, 45},      {Align::Left, VAlign::Bottom, -45}, {Align::Right, VAlign::Top, -45},
    {Align::Right, VAlign::Bottom, 45},  {Align::Left, VAlign::Middle, 0},   {Align::Centre, VAlign::Top, 90},
    {Align::Centre, VAlign::Bottom, 90}, {Align::Right, VAlign::Middle, 0},
};

// Centre would come back as Left, so createThumbs asks for a horizontal opposite only when the
// thumb is not centred.
Align opposite(Align side)
{
    return side == Align::Left ? Align::Right : Align::Left;
}

// Middle would come back as Top; createThumbs leaves such thumbs without a vertical sibling.
VAlign opposite(VAlign side)
{
    return side == VAlign::Top ? VAlign::Bottom : VAlign::Top;
}

/// A thumb that is being dragged shows its larger disc, with the arrows, in place of its knob.
void showAsDragged(const ThumbResizing1& thumb, bool dragged)
{
    thumb.outerBigCircle()->setVisible(dragged);
    thumb.outerBigCircle()->setAlpha(dragged ? 1 : 0);
    thumb.outerSmallCircle()->setAlpha(dragged ? 0 : 1);
}

} // namespace

DESCRIBE(ResizingRectangle1)
{
    info.field("leftTopResizes", &ResizingRectangle1::leftTopResizes_);
    info.field("leftTopAlwaysVisible", &ResizingRectangle1::leftTopAlwaysVisible_);
    info.field("hideSizersAutomatically", &ResizingRectangle1::hideSizersAutomatically_);
    info.field("allowSkewing", &ResizingRectangle1::allowSkewing_);
    info.field("allowMoving", &ResizingRectangle1::allowMoving_);
    info.field("minDrawDimension", &ResizingRectangle1::minDrawDimension_);
    info.field("thumbRadius", &ResizingRectangle1::thumbRadius_);
    info.field("visibleThumbRadiusPercent", &ResizingRectangle1::visibleThumbRadiusPercent_);
    info.field("backgroundTarget", &ResizingRectangle1::backgroundTarget_);
}

INSTANCE_PROPERTIES(ResizingRectangle1, "leftTopResizes", "leftTopAlwaysVisible", "hideSizersAutomatically",
                    "allowSkewing", "minDrawDimension")

bool ResizingRectangle1::listeningForBackgroundMouseUp()
{
    return runState<DeselectWatch>().armed;
}

void ResizingRectangle1::setListeningForBackgroundMouseUp(bool listening)
{
    runState<DeselectWatch>().armed = listening;
}

int ResizingRectangle1::actualVisibleThumbRadius()
{
    return SystemUtil::actualVisibleThumbRadius();
}

void ResizingRectangle1::construct()
{
    Super::construct();
    // Replaces the initial zero before any thumb is made; placeThumbs divides by this radius.
    thumbRadius_ = SystemUtil::getImageResizingThumbRadius();
}

void ResizingRectangle1::draw()
{
    Super::draw();
    // The thumbs are built once. Later changes to settings such as allowSkewing_ or
    // leftTopResizes_ do not rebuild or update them, so these must be set before the first draw.
    if (thumbArray_.empty()) {
        createThumbs();
        setButtonMode(allowMoving_);
        showThumbs(false);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &ResizingRectangle1::mouseDownHandler);
    }
    placeThumbs();
}

void ResizingRectangle1::setIsSelected(bool selected)
{
    Super::setIsSelected(selected);
    // When selecting with hideSizersAutomatically_ on, this also starts the background watch and
    // sends STOP_DRAG, which therefore goes out before IS_SELECTED.
    showThumbs(selected);
    broadcast(ResizingRectangleEvent::IS_SELECTED, {.selected = selected});
}

void ResizingRectangle1::broadcast(EventType<ResizingRectangleEvent> type, Activity activity)
{
    // A field the caller leaves out takes the default from Activity: an empty one reports selected
    // as true, resizing and rotating as false.
    Event1::fire(this, type,
                 {.selected = activity.selected,
                  .resizing = activity.resizing,
                  .rotating = activity.rotating,
                  .resizingRectangleTarget = this});
}

// The thumbs

Ref<ThumbResizing1> ResizingRectangle1::thumbAt(Align align, VAlign vAlign) const
{
    for (const Ref<ThumbResizing1>& thumb : thumbArray_) {
        if (thumb->align() == align && thumb->vAlign() == vAlign)
            return thumb;
    }
    // Reached for an edge thumb when skewing was off at creation, and for every thumb before the
    // first draw, so callers must allow for null.
    return nullptr;
}

void ResizingRectangle1::createThumbs()
{
    for (const ThumbPlace& place : THUMB_PLACES) {
        if (!allowSkewing_ && !place.isCorner())
            continue;
        const auto thumb =
            DisplayObject1::create<ThumbResizing1>(this, {{"visibleRadiusPercent", visibleThumbRadiusPercent_},
                                                          {"radius", thumbRadius_},
                                                          {"align", place.align},
                                                          {"vAlign", place.vAlign},
                                                          {"visibleAlign", place.align},
                                                          {"visibleVAlign", place.vAlign},
                                                          {"iconRotation", place.iconRotation},
                                                          {"fromRight", place.align == Align::Left},
                                                          {"fromBottom", place.vAlign == VAlign::Top}});
        thumb->dio()->addEventListener(DragEvent::DRAG_START, this, &ResizingRectangle1::dragStartHandler);
        thumb->dio()->addEventListener(DragEvent::DRAG_MOVE, this, &ResizingRectangle1::dragMoveHandler);
        thumb->dio()->addEventListener(DragEvent::DRAG_END, this, &ResizingRectangle1::dragEndHandler);
        thumbArray_.push_back(thumb);
    }
    // Shifts are matched to thumbs by index, so both vectors must keep the same length and order.
    thumbShifts_.assign(thumbArray_.size(), {});
    // Siblings need a second pass because a thumb's opposite may not exist yet in the first. The
    // left top corner gets the right top one as horizontal sibling and the left bottom one as
    // vertical; the left middle thumb gets a horizontal sibling only, which is what limits it to
    // changing the width.
    for (const Ref<ThumbResizing1>& thumb : thumbArray_) {
        if (thumb->align() != Align::Centre)
            thumb->setHorizontalSibling(thumbAt(opposite(thumb->align()), thumb->vAlign()));
        if (thumb->vAlign() != VAlign::Middle)
            thumb->setVerticalSibling(thumbAt(thumb->align(), opposite(thumb->vAlign())));
    }
    LT_Thumb()->setAllowResize(leftTopResizes_);
    LT_Thumb()->setAlwaysVisible(leftTopAlwaysVisible_);
}

double ResizingRectangle1::handleScale() const
{
    const Ref<DisplayObjectContainer> grandparent = parent() ? parent()->parent() : nullptr;
    // A grandparent at scale 0.5 gives 2, which cancels it out. Without a grandparent, or with a
    // scale of zero that cannot be divided by, the result is 1. Only the horizontal scale is read.
    return grandparent && grandparent->scaleX() != 0 ? 1 / grandparent->scaleX() : 1;
}

void ResizingRectangle1::placeThumbs()
{
    const double scale = handleScale();
    // Shrinks the thumbs once the shorter side is less than a thumb's diameter. With a radius of
    // 30, a frame of 90 by 45 gives 45 / 60 = 0.75, and any shorter side from 60 up gives 1.
    // Thumbs inside a scaled grandparent do not use this factor.
    const double roomForHitCircle = min(1, min(drawWidth(), drawHeight()) / (2 * thumbRadius_));
    for (std::size_t index = 0; index < thumbArray_.size(); ++index) {
        const Ref<ThumbResizing1>& thumb = thumbArray_[index];
        if (scale != 1) {
            placeScaledThumb(thumb, scale);
        } else {
            thumb->changeScale(roomForHitCircle);
            DisplayObject1::place(thumb, thumb->visibleAlign(), thumb->visibleVAlign());
        }
        // A resize measures the pointer from the thumb, which must not jump from under it while it is dragged.
        Point& shift = thumbShifts_[index];
        // The placing above has just put the thumb on its corner, so adding the whole shift again
        // does not accumulate from draw to draw.
        if (amResizing_ && thumb == activeThumb_) {
            thumb->setX(thumb->x() + shift.x);
            thumb->setY(thumb->y() + shift.y);
        } else {
            shift = {};
        }
    }
}

void ResizingRectangle1::shiftThumb(const Ref<ThumbResizing1>& thumb, Point stageOffset)
{
    const auto found = std::find(thumbArray_.begin(), thumbArray_.end(), thumb);
    if (found == thumbArray_.end())
        return;
    const Point before{thumb->x(), thumb->y()};
    moveOnStageBy(*thumb, stageOffset);
    // The offset is given in stage units but the shift is kept in the frame's space, so it is read
    // off the change in the thumb's position. Repeated shifts add up, which lets unshiftThumbs
    // undo them in one go.
    thumbShifts_[found - thumbArray_.begin()] += Point{thumb->x(), thumb->y()} - before;
}

void ResizingRectangle1::unshiftThumbs()
{
    for (std::size_t index = 0; index < thumbArray_.size(); ++index) {
        const Ref<ThumbResizing1>& thumb = thumbArray_[index];
        if (amResizing_ && thumb == activeThumb_)
            continue;
        Point& shift = thumbShifts_[index];
        thumb->setX(thumb->x() - shift.x);
        thumb->setY(thumb->y() - shift.y);
        shift = {};
    }
}

void ResizingRectangle1::placeScaledThumb(const Ref<ThumbResizing1>& thumb, double scale)
{
    thumb->changeAllScales(scale);
    DisplayObject1::place(thumb, thumb->visibleAlign(), thumb->visibleVAlign());
    // Makes up for the changed size by moving the thumb along its factors. With scale 2 and radius
    // 30 the inset is -15, so x changes by 15 times the horizontal factor. A centred or middle
    // thumb stays put on that axis.
    const double inset = (1 - scale) * thumb->radius() / 2;
    if (thumb->align() != Align::Centre)
        thumb->setX(thumb->x() - thumb->horizontalFactor() * inset);
    if (thumb->vAlign() != VAlign::Middle)
        thumb->setY(thumb->y() - thumb->verticalFactor() * inset);
}

void ResizingRectangle1::showThumbs(bool visible, const Ref<ThumbCircular1>& excluded)
{
    thumbsShowing_ = visible;
    for (const Ref<ThumbResizing1>& thumb : thumbArray_) {
        if (thumb != excluded)
            thumb->setVisible(visible || thumb->alwaysVisible());
        // Runs for every thumb, so a call without an excluded thumb also turns a dragged one back
        // into a plain knob.
        showAsDragged(*thumb, thumb == excluded);
    }
    // Showing the thumbs is what starts the watch for a release elsewhere. STOP_DRAG thus follows
    // a plain selection as well as a drag, and is not sent from here when automatic hiding is off.
    if (visible && hideSizersAutomatically_) {
        setupStageListener();
        broadcast(ResizingRectangleEvent::STOP_DRAG, {});
    }
}

Point ResizingRectangle1::getGlobalDimensions() const
{
    if (thumbArray_.empty()) {
        trace("WARNING - resizers don't exist yet!");
        return {};
    }
    // Measured from the corners, not from where thumbs were shifted to stay in view.
    const auto knobOnStage = [this](const Ref<ThumbResizing1>& thumb) {
        const Ref<Circle1> knob = thumb->outerSmallCircle();
        const Rectangle box = knob->concatenatedMatrix().transformBox(knob->getBounds(knob.get()));
        const auto found = std::find(thumbArray_.begin(), thumbArray_.end(), thumb);
        const Point shift = thumbShifts_[found - thumbArray_.begin()];
        // Subtracting the converted origin leaves a pure offset: the frame's scale and rotation
        // stay in it, its position drops out.
        const Point onStage = localToGlobal(shift) - localToGlobal({});
        return box.translated(-onStage.x, -onStage.y);
    };
    const Rectangle corner = knobOnStage(LT_Thumb());
    // Measures the gap between facing knob edges. If the left top knob ends at 110 and the right
    // top knob begins at 290, the width is 180.
    return {std::abs(knobOnStage(RT_Thumb()).left() - corner.right()),
            std::abs(knobOnStage(LB_Thumb()).top() - corner.bottom())};
}

// Selecting and moving

void ResizingRectangle1::mouseDownHandler(MouseEvent& event)
{
    broadcastStartDrag(event);
    rememberPress(event);
    // Thumbs are left to their own drag events. The listeners sit on the stage so that the body's
    // release is noticed even when the pointer has left the frame.
    if (!event.target<ThumbCircular1>() && allowMoving_ && stage()) {
        stage()->addEventListener(MouseEvent::MOUSE_MOVE, this, &ResizingRectangle1::mouseMoveHandler);
        stage()->addEventListener(MouseEvent::MOUSE_UP, this, &ResizingRectangle1::mouseUpHandler);
        // An unselected frame does not follow the pointer; its press can still end in a selection
        // in mouseUpHandler.
        if (isSelected()) {
            showThumbs(false);
            startDrag();
            amDragging_ = true;
        }
    }
    // Suspends the deselecting watch during the press. A body release starts it again in
    // mouseUpHandler, and a finished thumb drag does so through showThumbs when automatic hiding
    // is on.
    removeStageListener();
}

void ResizingRectangle1::broadcastStartDrag(MouseEvent& event)
{
    broadcast(ResizingRectangleEvent::START_DRAG, {.resizing = is<ThumbCircular1>(event.target())});
}

void ResizingRectangle1::mouseMoveHandler(MouseEvent&) {}

bool ResizingRectangle1::mouseUpHandler(MouseEvent& event)
{
    // Must run before amDragging_ is cleared, because it calls stopDrag only while that flag is
    // set.
    stopFollowingBody();
    if (allowMoving_ && isSelected())
        showThumbs(true);
    amDragging_ = false;
    const bool selected = selectIfTapped(event);
    setupStageListener();
    return selected;
}

void ResizingRectangle1::stopFollowingBody()
{
    if (!stage())
        return;
    stage()->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ResizingRectangle1::mouseMoveHandler);
    stage()->removeEventListener(MouseEvent::MOUSE_UP, this, &ResizingRectangle1::mouseUpHandler);
    if (amDragging_)
        stopDrag();
}

void ResizingRectangle1::setupStageListener()
{
    // The stage is filled in once and kept, so removeStageListener later addresses the same object
    // that was listened to, even if the frame has left the stage.
    if (!backgroundTarget_)
        backgroundTarget_ = stage();
    if (!backgroundTarget_)
        return;
    setListeningForBackgroundMouseUp(true);
    backgroundTarget_->addEventListener(MouseEvent::MOUSE_UP, this, &ResizingRectangle1::stageMouseUpHandler);
}

void ResizingRectangle1::removeStageListener()
{
    setListeningForBackgroundMouseUp(false);
    if (backgroundTarget_)
        backgroundTarget_->removeEventListener(MouseEvent::MOUSE_UP, this, &ResizingRectangle1::stageMouseUpHandler);
}

bool ResizingRectangle1::ownsThumb(const Ref<ThumbCircular1>& thumb) const
{
    return thumb->parent() == this;
}

void ResizingRectangle1::stageMouseUpHandler(MouseEvent& event)
{
    const auto thumb = event.target<ThumbCircular1>();
    // A release on the frame or a thumb it owns keeps the selection. Subclasses widen the second
    // case by overriding ownsThumb.
    if (event.target() == this || (thumb && ownsThumb(thumb)))
        return;
    setIsSelected(false);
    removeStageListener();
}

void ResizingRectangle1::removedHandler()
{
    stopFollowingBody();
    amDragging_ = false;
    removeStageListener();
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &ResizingRectangle1::mouseDownHandler);
}

// Resizing

void ResizingRectangle1::dragStartHandler(DragEvent& event)
{
    amResizing_ = true;
    // Set before showThumbs, which needs it to keep this thumb visible while the others hide. A
    // dragger of another type gives null, and adjustByPosition then does nothing.
    activeThumb_ = as<ThumbResizing1>(event.dragger);
    showThumbs(false, activeThumb_);
    thumbPress_ = {event.startDragMouseLocalX, event.startDragMouseLocalY};
}

void ResizingRectangle1::dragMoveHandler(DragEvent&)
{
    adjustByPosition(activeThumb_, thumbPress_.x, thumbPress_.y);
}

bool ResizingRectangle1::dragEndHandler(DragEvent&)
{
    // Cleared before the last step, so that the draw inside it drops the thumb's shift and leaves
    // it on its corner.
    amResizing_ = false;
    adjustByPosition(activeThumb_, thumbPress_.x, thumbPress_.y);
    showThumbs(true);
    // Comes after the last step, which still needs the thumb.
    activeThumb_.reset();
    dispatchEvent(make<Event>(Event::CHANGE, true));
    return false;
}

void ResizingRectangle1::adjustByPosition(const Ref<ThumbResizing1>& thumb, double pressX, double pressY)
{
    if (!thumb)
        return;
    const Point change{thumb->mouseX() - pressX, thumb->mouseY() - pressY};
    // The factors turn pointer movement into growth. For a thumb with a horizontal factor of -1, a
    // pull of 10 to the left is a change of -10 and a step of +10.
    step_ = {thumb->horizontalFactor() * change.x, thumb->verticalFactor() * change.y};
    enforceDimensionRules();
    if (haveWiggleRoom())
        resizeBy(*thumb, change);
    // Puts the thumb on the resized frame's corner, so the next call measures only movement made
    // since this one. It runs even when the step was refused.
    draw();
}

void ResizingRectangle1::enforceDimensionRules()
{
    // Tests the size as it stands before the new step. A size equal to the minimum already counts
    // as being at it, which is what makes haveWiggleRoom refuse further shrinking.
    atMinWidth_ = drawWidth() <= minDrawDimension_;
    if (atMinWidth_)
        setDrawWidth(minDrawDimension_);
    atMinHeight_ = drawHeight() <= minDrawDimension_;
    if (atMinHeight_)
        setDrawHeight(minDrawDimension_);
}

bool ResizingRectangle1::haveWiggleRoom() const
{
    // With either side at its minimum, the step is taken or refused as a whole: (5, 0) passes,
    // while (5, -2) is refused even if only the width is at its minimum.
    return (!atMinWidth_ && !atMinHeight_) || (step_.x >= 0 && step_.y >= 0);
}

void ResizingRectangle1::resizeBy(const ThumbResizing1& thumb, Point change)
{
    if (thumb.horizontalSibling()) {
        // When resizing is off for the left top thumb, its drag still changes x and y below, so it
        // moves the frame instead.
        if (thumb.allowResize())
            setDrawWidth(drawWidth() + step_.x);
        // Moving the origin keeps the opposite edge still: a change of -10 widens the frame by 10
        // and moves x by -10, so the right edge stays where it was.
        if (thumb.align() == Align::Left)
            setX(x() + change.x);
    }
    if (thumb.verticalSibling()) {
        if (thumb.allowResize())
            setDrawHeight(drawHeight() + step_.y);
        if (thumb.vAlign() == VAlign::Top)
            setY(y() + change.y);
    }
}

} // namespace velmora
