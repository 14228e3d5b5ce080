/*
 * Turns mouse events on the canvas into one path for each press. A move only leaves a pending
 * point in the gesture; a frame callback writes that point to the path and passes the gesture on,
 * so many moves between two frames cost one update. Presses start this following, releases stop
 * it, and endGesture sends the last point and then runs the completion callback. inProgress_ ties
 * the steps together: moves and endGesture do nothing without it.
 */
#include "annotation/ui/canvas/kyCanvas_TouchEventManager.h"

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/input/Multitouch.h"

namespace velmora::older {

namespace {

/// In milliseconds.
constexpr double RELEASE_DEBOUNCE = 100;

} // namespace

kyCanvas_TouchEventManager::kyCanvas_TouchEventManager(const Ref<kyCanvas>& canvas)
    : canvas_(canvas), lastEndCall_(getTimer())
{}

void kyCanvas_TouchEventManager::construct()
{
    EventDispatcher::construct();
    Multitouch::setInputMode(MultitouchInputMode::touchPoint);
    addListeners();
}

void kyCanvas_TouchEventManager::addListeners()
{
    canvas_->addEventListener(MouseEvent::MOUSE_DOWN, this, &kyCanvas_TouchEventManager::onTouchBegin);
    canvas_->addEventListener(MouseEvent::MOUSE_MOVE, this, &kyCanvas_TouchEventManager::onTouchMove);
    canvas_->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas_TouchEventManager::onTouchEnd);
}

void kyCanvas_TouchEventManager::removeListeners()
{
    canvas_->removeEventListeners(this);
}

void kyCanvas_TouchEventManager::onTouchBegin(MouseEvent& event)
{
    canvas_->setEditorWasVisible(canvas_->editor()->visible());
    event.stopPropagation();
    gesture_.init(0);
    gesture_.setPendingPointToPath(canvas_->globalToLocal(event.stagePoint()));
    inProgress_ = true;
    reportPendingPoint();
    addFrameCallback(this, &kyCanvas_TouchEventManager::reportPendingPoint);
    // A release outside the window, or on a control above the canvas, must end the gesture too.
    canvas_->stage()->addEventListener(MouseEvent::MOUSE_UP, this, &kyCanvas_TouchEventManager::onTouchEnd);
}

void kyCanvas_TouchEventManager::onTouchMove(MouseEvent& event)
{
    event.stopPropagation();
    if (inProgress_)
        gesture_.setPendingPointToPath(canvas_->globalToLocal(event.stagePoint()));
}

void kyCanvas_TouchEventManager::onTouchEnd(MouseEvent& event)
{
    // The same handler listens on the canvas and on the stage, so a release heard on the canvas
    // must not travel on and be handled twice.
    event.stopPropagation();
    stopFollowing();
    // Times are measured from the last accepted release, as a refused one leaves lastEndCall_
    // alone. With releases at 1000, 1060 and 1120 ms, the second is refused and the third, 120 ms
    // after the first, is accepted.
    if (getTimer() - lastEndCall_ < RELEASE_DEBOUNCE) {
        trace("WARNING - trying to do a tapEnd when a drag end was heard less than 100ms ago. Aborting call.");
        return;
    }
    lastEndCall_ = getTimer();
    endGesture();
}

void kyCanvas_TouchEventManager::endGesture()
{
    if (!inProgress_)
        return;
    stopFollowing();
    // The frame callback is gone by now, so a point that came in since the last frame would be
    // lost without this call.
    reportPendingPoint();
    inProgress_ = false;
    onComplete_();
}

void kyCanvas_TouchEventManager::stopFollowing()
{
    canvas_->setEditorWasVisible(false);
    removeFrameCallback(this, &kyCanvas_TouchEventManager::reportPendingPoint);
    // The canvas has no stage while it is off the display list.
    if (const auto stage = canvas_->stage())
        stage->removeEventListeners(this);
}

void kyCanvas_TouchEventManager::reportPendingPoint()
{
    if (gesture_.writePendingPointToPath())
        onUpdate_(gesture_);
}

} // namespace velmora::older
