/*
 * Keeps the pointer's place, button and hover chain, and turns pointer input into mouse events on
 * the object that targetAt finds. Press, release and wheel first pass through arriveAt, so the
 * hover is brought up to date before their own events go out. The hover events come from comparing
 * the new chain of ancestors with the stored one. While the button is down the pointer counts as
 * present even outside the stage, and leaving waits for endPress.
 */
#include "platform/input/PointerRouter.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/Gesture.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/TextInputClient.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double WHEEL_STEPS_PER_NOTCH = 3;
constexpr Milliseconds DOUBLE_CLICK_TIME = 500ms;

using Chain = std::vector<Weak<InteractiveObject>>;

bool holds(const Chain& chain, const Weak<InteractiveObject>& object)
{
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

/// A press moves the focus to an object that takes it, and otherwise away from whatever it misses.
void focusOnPress(Stage& stage, const Ref<InteractiveObject>& target, Point point)
{
    if (KeyRouter::takesFocus(target))
        stage.setFocus(target);
    else if (const auto focus = stage.focus(); !is<TextInputClient>(focus) || !focus->hitTestPoint(point.x, point.y))
        stage.setFocus(nullptr);
}

} // namespace

void PointerRouter::move(Point point, Modifiers held)
{
    held_ = held;
    position_ = point;
    // With the button held, a move off the stage goes on as usual and targets the stage itself, so
    // a drag or press can continue out there.
    if (!buttonDown_ && !isOnStage(point)) {
        leave();
        return;
    }
    present_ = true;
    // The dragged sprite moves first, so that the target is looked up with the sprite already in
    // its new place.
    moveDraggedSprite();
    const auto target = targetAt(point);
    hoverOver(target);
    send(target, MouseEvent::MOUSE_MOVE);
}

void PointerRouter::press(Point point, Modifiers held)
{
    // A press that arrives while the button is down ends the earlier press where the pointer last
    // was, so the two do not run into each other.
    if (buttonDown_)
        release(position_, held);
    arriveAt(point, held);
    // Set after arriveAt, whose events still report the button as up, and before MOUSE_DOWN, which
    // reports it as down. The click is counted here too, so that MOUSE_DOWN carries the new count.
    buttonDown_ = true;
    countClick();
    const auto target = targetAt(point);
    pressed_ = target;
    focusOnPress(stage_, target, point);
    send(target, MouseEvent::MOUSE_DOWN);
}

void PointerRouter::move(Point point, Modifiers held, bool buttonHeld)
{
    if (buttonDown_ && !buttonHeld)
        losePointer();
    move(point, held);
}

void PointerRouter::release(Point point, Modifiers held)
{
    arriveAt(point, held);
    endPress(true);
}

void PointerRouter::losePointer()
{
    if (buttonDown_)
        endPress(false);
}

void PointerRouter::endPress(bool clicks)
{
    // Cleared first, so that MOUSE_UP reports the button as up and leave, which does nothing
    // during a press, can run below.
    buttonDown_ = false;
    // Emptied before any event goes out. If the pressed object is gone this is null, and send then
    // does nothing for it.
    const Ref<InteractiveObject> pressed = std::exchange(pressed_, nullptr);
    const auto target = targetAt(position_);
    send(target, MouseEvent::MOUSE_UP);
    if (pressed != target)
        send(pressed, MouseEvent::RELEASE_OUTSIDE);
    else if (clicks && isOnStage(position_)) {
        // Each even press of a series doubles: counts 1, 2, 3, 4 give click, double click, click,
        // double click. Zero, as endClickSeries leaves it, needs its own test because 0 % 2 is 0
        // as well.
        const bool doubled = target->doubleClickEnabled() && clickCount_ > 0 && clickCount_ % 2 == 0;
        send(target, doubled ? MouseEvent::DOUBLE_CLICK : MouseEvent::CLICK);
    }
    if (!isOnStage(position_))
        leave();
}

void PointerRouter::wheel(Point point, double notches, Modifiers held, double pixels)
{
    arriveAt(point, held);
    // A touchpad ends its scroll with an event that moves nothing.
    if (notches == 0 && pixels == 0)
        return;
    const auto target = targetAt(point);
    const auto event = eventFor(target, MouseEvent::MOUSE_WHEEL);
    // Half a notch is 1.5 steps: take gives 1 and keeps 0.5, and the next half notch then gives 2.
    event->delta = wheelSteps_.take(notches * WHEEL_STEPS_PER_NOTCH);
    event->notches = notches;
    event->pixels = pixels;
    target->dispatchEvent(event);
}

void PointerRouter::leave()
{
    if (buttonDown_ || !present_)
        return;
    // Cleared before the events, so that a second leave stops at the test above and MOUSE_LEAVE
    // comes once for each stay.
    present_ = false;
    hoverOver(nullptr);
    stage_.dispatchEvent(Event::MOUSE_LEAVE);
}

void PointerRouter::refreshHover()
{
    if (present_)
        hoverOver(targetAt(position_));
}

MouseCursor PointerRouter::cursor() const
{
    if (Mouse::cursor() != MouseCursor::automatic)
        return Mouse::cursor();
    // Searches from the innermost object outward; the first text client with a definite wish or
    // sprite in button mode decides.
    for (const Weak<InteractiveObject>& object : hovered_) {
        if (const auto client = as<TextInputClient>(object)) {
            const MouseCursor wanted = client->cursorAt(object->globalToLocal(position_));
            if (wanted != MouseCursor::automatic)
                return wanted;
        }
        if (const auto sprite = as<Sprite>(object); sprite && sprite->buttonMode())
            return sprite->useHandCursor() ? MouseCursor::button : MouseCursor::arrow;
    }
    return MouseCursor::arrow;
}

Ref<InteractiveObject> PointerRouter::targetAt(Point point) const
{
    const Ref<InteractiveObject> target = isOnStage(point) ? stage_.pointerTargetAt(point) : nullptr;
    // The result is never null; endPress and wheel rely on that when they use the target
    // unchecked.
    return target ? target : Ref<InteractiveObject>(&stage_);
}

void PointerRouter::beginDrag(const Ref<Sprite>& sprite, bool lockCentre, std::optional<Rectangle> bounds)
{
    // Measured in the parent's coordinates: a sprite at x 50 gripped at x 60 gets an offset of -10
    // and keeps it throughout the drag. With lockCentre the offset is zero, and the sprite jumps
    // to the pointer at once.
    const Point offset = lockCentre ? Point{} : Point{sprite->x(), sprite->y()} - pointerInParentOf(*sprite);
    drag_ = {sprite, offset, bounds};
    if (lockCentre)
        moveDraggedSprite();
}

bool PointerRouter::isOnStage(Point point) const
{
    return point.x >= 0 && point.y >= 0 && point.x <= stage_.stageWidth() && point.y <= stage_.stageHeight();
}

void PointerRouter::arriveAt(Point point, Modifiers held)
{
    held_ = held;
    // At an unchanged place only the hover is refreshed, so a press or wheel there raises no extra
    // MOUSE_MOVE.
    if (!present_ || point != position_)
        move(point, held);
    else
        refreshHover();
}

void PointerRouter::hoverOver(const Ref<InteractiveObject>& target)
{
    Chain now;
    for (Ref<InteractiveObject> object = target; object; object = object->parent())
        now.emplace_back(object);
    // Replaced before any event goes out, so that a listener that causes another hover update
    // compares with the new chain.
    const Chain before = std::exchange(hovered_, now);
    const Ref<InteractiveObject> previous = before.empty() ? nullptr : before.front().lock();

    if (previous != target && previous != &stage_)
        send(previous, MouseEvent::MOUSE_OUT, target);
    // Objects in both chains get no roll event. ROLL_OUT runs from the innermost object outward,
    // ROLL_OVER below from the outermost inward.
    for (const auto& left : before) {
        if (!holds(now, left))
            send(left, MouseEvent::ROLL_OUT, target);
    }
    for (auto entered = now.rbegin(); entered != now.rend(); ++entered) {
        if (!holds(before, *entered))
            send(*entered, MouseEvent::ROLL_OVER, previous);
    }
    if (previous != target && target != &stage_)
        send(target, MouseEvent::MOUSE_OVER, previous);
}

void PointerRouter::countClick()
{
    const Milliseconds now = Scheduler::instance().now();
    // Time and distance are measured from the previous press, not from the first of the series.
    const bool continues = now - lastPressTime_ <= DOUBLE_CLICK_TIME &&
                           Point::distance(position_, lastPressPoint_) <= Gesture::DEFAULT_SLOP;
    clickCount_ = continues ? clickCount_ + 1 : 1;
    lastPressTime_ = now;
    lastPressPoint_ = position_;
}

Point PointerRouter::pointerInParentOf(const Sprite& sprite) const
{
    const auto parent = sprite.parent();
    return parent ? parent->globalToLocal(position_) : position_;
}

void PointerRouter::moveDraggedSprite()
{
    const Ref<Sprite> sprite = drag_.sprite;
    if (!sprite)
        return;
    Point place = pointerInParentOf(*sprite) + drag_.offset;
    if (const auto& box = drag_.bounds) {
        // Ordering the two edges lets a negative span work: from 100 with a span of -40, values
        // stay between 60 and 100.
        const auto within = [](double value, double from, double span) {
            return clamp(value, min(from, from + span), max(from, from + span));
        };
        place = {within(place.x, box->x, box->width), within(place.y, box->y, box->height)};
    }
    if (!isfinite(place.x) || !isfinite(place.y))
        return;
    sprite->setX(place.x);
    sprite->setY(place.y);
}

Ref<MouseEvent> PointerRouter::eventFor(const Ref<InteractiveObject>& target, EventType<MouseEvent> type) const
{
    // Roll events do not bubble, because hoverOver already sends one to each object entered or
    // left.
    const bool bubbles = type != MouseEvent::ROLL_OVER.text && type != MouseEvent::ROLL_OUT.text;
    const auto event = make<MouseEvent>(type, bubbles);
    const Point local = target->globalToLocal(position_);
    event->setModifiers(held_);
    event->stageX = position_.x;
    event->stageY = position_.y;
    event->localX = local.x;
    event->localY = local.y;
    event->buttonDown = buttonDown_;
    event->clickCount = clickCount_;
    return event;
}

void PointerRouter::send(const Ref<InteractiveObject>& target, EventType<MouseEvent> type,
                         const Ref<InteractiveObject>& related) const
{
    if (!target)
        return;
    const auto event = eventFor(target, type);
    event->relatedObject = related;
    target->dispatchEvent(event);
}

} // namespace velmora
