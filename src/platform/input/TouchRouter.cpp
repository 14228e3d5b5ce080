/*
 * Keeps the list of fingers that are down and feeds their changes to the gesture recognisers, to
 * TouchEvent listeners and, for the primary finger, to PointerRouter. A finger leaves the list
 * only through lift, whether by end, by cancel or by a begin that repeats its id. The Multitouch
 * mode is tested in send and reportZoom alone.
 */
#include "platform/input/TouchRouter.h"

#include "platform/display/Stage.h"
#include "platform/input/Gesture.h"
#include "platform/input/Multitouch.h"
#include "platform/input/PointerRouter.h"

#include <algorithm>

namespace velmora {

void TouchRouter::begin(TouchPoint touch, Modifiers held)
{
    // An id that is still down is lifted first, so that it stands in the list only once.
    end(touch.id, held);
    // Only a finger that lands alone, with no button held, becomes primary. When the primary
    // lifts, the fingers still down do not take over.
    if (fingers_.empty() && !pointer_.buttonDown())
        primary_ = touch.id;
    fingers_.push_back(touch);
    const auto touched = pointer_.targetAt(touch.point);
    for (const auto& gesture : Gesture::all())
        gesture->touchBegan(touch.id, touch.point, touched);
    send(TouchEvent::TOUCH_BEGIN, touch, held);
    if (primary_ == touch.id)
        pointer_.press(touch.point, held);
}

void TouchRouter::move(const std::vector<TouchPoint>& touches, Modifiers held)
{
    // Taken before any finger of the batch moves, so the zoom covers them all: 100 before and 150
    // after give a scale of 1.5.
    const double spreadBefore = spread();
    const auto gestures = Gesture::all();
    for (const TouchPoint& touch : touches) {
        const auto finger = find(touch.id);
        if (finger == fingers_.end() || finger->point == touch.point)
            continue;
        *finger = touch;
        for (const auto& gesture : gestures)
            gesture->touchMoved(touch.id, touch.point);
        send(TouchEvent::TOUCH_MOVE, touch, held);
        if (primary_ == touch.id)
            pointer_.move(touch.point, held);
    }
    for (const auto& gesture : gestures)
        gesture->reportMovement();
    reportZoom(spreadBefore);
}

void TouchRouter::end(int id, Modifiers held)
{
    lift(id, held, true);
}

void TouchRouter::cancel()
{
    while (!fingers_.empty())
        lift(fingers_.back().id, {}, false);
}

void TouchRouter::lift(int id, Modifiers held, bool clicks)
{
    const auto finger = find(id);
    if (finger == fingers_.end())
        return;
    const TouchPoint touch = *finger;
    // Erased before anything is sent, which also lets the loop in cancel come to an end; the copy
    // above outlives the iterator.
    fingers_.erase(finger);
    // Sent before primary_ is reset, so that the event still marks the primary finger.
    send(TouchEvent::TOUCH_END, touch, held);
    if (primary_ == id) {
        primary_.reset();
        releasePointer(touch.point, held, clicks);
    }
    for (const auto& gesture : Gesture::all())
        gesture->touchEnded(id);
}

void TouchRouter::releasePointer(Point point, Modifiers held, bool clicks)
{
    // A cancelled finger still lets go of what it pressed, wherever that is now, but finishes no click.
    if (clicks)
        pointer_.release(point, held);
    else
        pointer_.losePointer();
}

std::vector<TouchPoint>::iterator TouchRouter::find(int id)
{
    return std::ranges::find(fingers_, id, &TouchPoint::id);
}

double TouchRouter::spread() const
{
    // Only the two earliest fingers count. Zero means no pair, and reportZoom must not divide by
    // it.
    return fingers_.size() < 2 ? 0 : Point::distance(fingers_[0].point, fingers_[1].point);
}

void TouchRouter::send(EventType<TouchEvent> type, TouchPoint touch, Modifiers held)
{
    if (Multitouch::inputMode() != MultitouchInputMode::touchPoint)
        return;
    const auto event = make<TouchEvent>(type);
    event->setModifiers(held);
    event->touchPointID = touch.id;
    event->isPrimaryTouchPoint = primary_ == touch.id;
    event->stageX = touch.point.x;
    event->stageY = touch.point.y;
    pointer_.targetAt(touch.point)->dispatchEvent(event);
}

void TouchRouter::reportZoom(double spreadBefore)
{
    if (Multitouch::inputMode() != MultitouchInputMode::gesture || spreadBefore == 0 || spread() == spreadBefore)
        return;
    const auto event = make<GestureEvent>(GestureEvent::GESTURE_ZOOM);
    event->scaleX = event->scaleY = spread() / spreadBefore;
    stage_.dispatchEvent(event);
}

} // namespace velmora
