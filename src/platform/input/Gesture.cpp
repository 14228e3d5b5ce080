/*
 * Follows the fingers on a target and turns their movement into began, changed and ended events.
 * Touches update the stored positions, and reportMovement() then compares them with the last
 * report; subclasses decide how many fingers count, when they have moved enough and what is
 * measured. A list kept for the run lets all() find the recognisers.
 */
#include "platform/input/Gesture.h"

#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

namespace velmora {

namespace {

/// Every gesture recogniser made in this run; those that have gone are dropped when a new one comes.
struct Recognisers {
    // Weak, so that being listed keeps no recogniser alive.
    std::vector<Weak<Gesture>> all;
};

bool liesWithin(Ref<DisplayObject> object, const Weak<DisplayObject>& ancestor)
{
    // The ancestor itself counts as within. Running out of parents leaves null, which means
    // outside.
    while (object && object != ancestor)
        object = object->parent();
    return static_cast<bool>(object);
}

} // namespace

void Gesture::construct()
{
    EventDispatcher::construct();
    auto& recognisers = runState<Recognisers>().all;
    std::erase(recognisers, nullptr);
    recognisers.emplace_back(this);
}

std::vector<Ref<Gesture>> Gesture::all()
{
    const auto& recognisers = runState<Recognisers>().all;
    std::vector<Ref<Gesture>> living(recognisers.begin(), recognisers.end());
    std::erase(living, nullptr);
    return living;
}

void Gesture::touchBegan(int id, Point point, const Ref<DisplayObject>& touched)
{
    // A finger refused here is never stored, so later moves and the end of its id do nothing.
    if (fingers_.size() >= mostFingers() || !liesWithin(touched, target_))
        return;
    fingers_.push_back({id, point, point, point});
    // A changed set of fingers gets a new baseline, so that the change itself is not measured as
    // movement.
    restartFingers();
}

void Gesture::touchMoved(int id, Point point)
{
    if (const auto finger = std::ranges::find(fingers_, id, &Finger::id); finger != fingers_.end())
        finger->now = point;
}

void Gesture::reportMovement()
{
    const bool moved = std::ranges::any_of(fingers_, [](const Finger& each) { return each.now != each.reported; });
    if (!moved || fingers_.size() < fewestFingers())
        return;
    // Until the slop is passed, `reported` stays put, so the first report measures all the
    // movement since the set of fingers last changed.
    if (recognised_) {
        report(GestureEvent::GESTURE_CHANGED);
    } else if (pastSlop()) {
        recognised_ = true;
        report(GestureEvent::GESTURE_BEGAN);
    }
}

void Gesture::touchEnded(int id)
{
    if (std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; }) == 0)
        return;
    restartFingers();
    // With a minimum of two, going from three fingers to two carries on, and going to one ends the
    // gesture. The flag is cleared before listeners run.
    if (recognised_ && fingers_.size() < fewestFingers()) {
        recognised_ = false;
        dispatchEvent(make<GestureEvent>(GestureEvent::GESTURE_ENDED));
    }
}

void Gesture::report(EventType<GestureEvent> type)
{
    const auto event = make<GestureEvent>(type);
    // Measuring must precede the update below, or each finger would seem not to have moved.
    measure(*event);
    for (Finger& finger : fingers_)
        finger.reported = finger.now;
    dispatchEvent(event);
}

void Gesture::restartFingers()
{
    for (Finger& finger : fingers_)
        finger.start = finger.reported = finger.now;
}

} // namespace velmora
