/*
 * Adds limits to the basic drag: bounds, a switch that freezes the dragger, and objects it must
 * not touch. A wanted position passes through moveDraggerTo, which clamps it, tries it and, if an
 * obstacle is hit, lets approach look for a clear place closer to it. Trials move the dragger
 * itself, and a failed one puts it back at the given fallback. The limits apply only while
 * restrictDragging_ is set, and freezing stops the movement but not the reports.
 */
#include "core/ui/dragging/DraggableInteractiveObject.h"

#include "core/events/DragEvent.h"
#include "platform/display/InteractiveObject.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {

namespace {

// Seven halvings bring a gap of 128 units down to one.
constexpr int MAX_HALVINGS = 7;

double heldBetween(double wanted, double low, double high)
{
    // Wanted 130 between 0 and 100 gives 100. When clamp yields NaN the wanted value stands, so
    // that an unset bound does not reach the dragger's coordinates.
    const double held = clamp(wanted, low, high);
    return isnan(held) ? wanted : held;
}

} // namespace

DESCRIBE(DraggableInteractiveObject)
{
    using Self = DraggableInteractiveObject;
    info.field("restrictDragging", &Self::restrictDragging_);
    info.field("okayToMoveNow", &Self::okayToMoveNow_);
    info.field("restrictDragGlobalMinX", &Self::restrictDragGlobalMinX_);
    info.field("restrictDragGlobalMaxX", &Self::restrictDragGlobalMaxX_);
    info.field("restrictDragGlobalMinY", &Self::restrictDragGlobalMinY_);
    info.field("restrictDragGlobalMaxY", &Self::restrictDragGlobalMaxY_);
    info.property("avoidTheseObjectsArray", &Self::avoidTheseObjectsArray, &Self::setAvoidTheseObjectsArray);
}

Ref<DraggableInteractiveObject> DraggableInteractiveObject::create(const Bag& initObj)
{
    const auto controller = make<DraggableInteractiveObject>();
    controller->assign(initObj);
    // Enabling needs the dragger from initObj and empties the avoid list, so that list is to be
    // set on the result.
    controller->enableDragging();
    return controller;
}

void DraggableInteractiveObject::enableDragging()
{
    if (dragger())
        obstacles_.clear();
    Super::enableDragging();
}

std::vector<Ref<DisplayObject>> DraggableInteractiveObject::avoidTheseObjectsArray() const
{
    std::vector<Ref<DisplayObject>> objects(obstacles_.begin(), obstacles_.end());
    // Objects that no longer exist come out of the weak list as null.
    std::erase(objects, nullptr);
    return objects;
}

void DraggableInteractiveObject::setAvoidTheseObjectsArray(const std::vector<Ref<DisplayObject>>& objects)
{
    obstacles_.assign(objects.begin(), objects.end());
}

void DraggableInteractiveObject::report(Phase phase, const Ref<MouseEvent>& cause)
{
    const auto type = phase == Phase::Start  ? DragEvent::DRAG_START
                      : phase == Phase::Move ? DragEvent::DRAG_MOVE
                                             : DragEvent::DRAG_END;
    const Ref<DragEvent> event = Event1::prepare(type, describeDrag());
    event->mouseEvent = cause;
    event->dispatch(this);
}

void DraggableInteractiveObject::moveDraggerTo(Point wanted)
{
    if (!restrictDragging_) {
        Super::moveDraggerTo(wanted);
        return;
    }
    if (!okayToMoveNow_)
        return;
    if (isnan(restrictDragGlobalMinX_) || isnan(restrictDragGlobalMaxX_))
        warn("a restricted drag has no horizontal bounds");

    const Point previous{dragger()->x(), dragger()->y()};
    const Point bounded{heldBetween(wanted.x, restrictDragGlobalMinX_, restrictDragGlobalMaxX_),
                        heldBetween(wanted.y, restrictDragGlobalMinY_, restrictDragGlobalMaxY_)};
    if (!tryPosition(bounded, previous))
        approach(bounded, previous);
}

/// Slides along the obstacle on one axis, then closes in on the blocked target by halving.
void DraggableInteractiveObject::approach(Point target, Point previous)
{
    // Tries x alone, then y alone; if both are blocked the dragger stays at previous.
    if (!tryPosition({target.x, previous.y}, previous))
        tryPosition({previous.x, target.y}, previous);

    // good is the last clear place, target the blocked one being closed in on. With x going from 0
    // to 100 and contact beyond 40, the midpoints 50, 25, 38, 44, 41 and 40 leave the dragger at
    // 40.
    Point good{dragger()->x(), dragger()->y()};
    Point lastMidpoint{NaN, NaN};
    for (int step = 0; step < MAX_HALVINGS; ++step) {
        const Point midpoint{round((good.x + target.x) / 2), round((good.y + target.y) / 2)};
        // Rounding can make a midpoint repeat once the gap is about a unit. The first comparison
        // is with NaN, which equals nothing.
        if (midpoint == lastMidpoint)
            return;
        lastMidpoint = midpoint;
        if (tryPosition(midpoint, good))
            good = midpoint;
        else
            target = midpoint;
    }
}

bool DraggableInteractiveObject::tryPosition(Point position, Point fallback)
{
    // The hit test works on the dragger's actual place, so it is moved before testing. The base
    // method is called because the override would start the whole search again.
    Super::moveDraggerTo(position);
    const Ref<InteractiveObject> object = dragger();
    const auto isHit = [&](const Weak<DisplayObject>& obstacle) { return obstacle && object->hitTestObject(obstacle); };
    if (std::none_of(obstacles_.begin(), obstacles_.end(), isHit))
        return true;
    Super::moveDraggerTo(fallback);
    return false;
}

} // namespace velmora
