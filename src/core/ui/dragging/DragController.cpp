/*
 * Runs a drag as a cycle of press, moves and release. The press router delivers the press,
 * manualMouseDown stores the starting positions, and from then on the stage's mouse events drive
 * the dragger and the reports. A drag counts as running while draggingOn_ is set, and during that
 * time the run's state holds the controller and the dragger. enableDragging needs the dragger to
 * be in its parent, and has to be called again when the dragger or that parent changes.
 */
#include "core/ui/dragging/DragController.h"

#include "core/events/DragPayload.h"
#include "core/ui/dragging/PressRouter.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

namespace velmora {

namespace {

/// What each running drag keeps alive. The run holds it, so that a drag that never ends leaks nothing.
struct RunningDrags {
    // The key is a bare address; it stays valid because the list under it holds the controller
    // too.
    std::unordered_map<const DragController*, std::vector<Ref<Object>>> held;
};

// Each axis falls back by itself: x NaN and y 40 over (10, 20) give (10, 40).
Point givenOr(double x, double y, Point fallback)
{
    return {isnan(x) ? fallback.x : x, isnan(y) ? fallback.y : y};
}

void split(Point point, double& x, double& y)
{
    x = point.x;
    y = point.y;
}

} // namespace

DESCRIBE(DragController)
{
    info.field("dragger", &DragController::dragger_);
    info.field("moveObjectWithMouse", &DragController::moveObjectWithMouse_);
    info.field("floatToTop", &DragController::floatToTop_);
    info.field("showTraces", &DragController::showTraces_);
    info.field("showMovingTraces", &DragController::showMovingTraces_);
}

DragController::DragController() = default;

DragController::~DragController()
{
    stopCatchingPresses();
}

void DragController::enableDragging()
{
    const Ref<InteractiveObject> object = dragger_;
    if (!object)
        return;
    // A press on a child would have that child as its target, and onMousedDown accepts the dragger
    // alone.
    if (const auto container = as<DisplayObjectContainer>(object); container && container->mouseChildren()) {
        warn("the dragger's children took pointer input, which is now switched off");
        container->setMouseChildren(false);
    }
    if (!object->mouseEnabled())
        warn("the dragger takes no pointer input");

    const Ref<DisplayObjectContainer> parent = object->parent();
    if (!parent) {
        warn("dragger has no parent");
        return;
    }
    if (std::find(allDraggerParents_.begin(), allDraggerParents_.end(), parent) == allDraggerParents_.end())
        allDraggerParents_.push_back(parent);
    // The former dragger's routes have to go before its key is overwritten. With the same dragger,
    // routes on earlier parents stay.
    if (routedDragger_ != object.object())
        stopCatchingPresses();
    routedDragger_ = object.object();
    pressRouter_ = PressRouter::instance();
    pressRouter_->add(routedDragger_, parent, this);
}

void DragController::disableDragging()
{
    stopCatchingPresses();
    if (dragger_ && dragger_->stage())
        leaveStage();
}

void DragController::stopCatchingPresses()
{
    if (pressRouter_)
        pressRouter_->remove(routedDragger_, this);
    pressRouter_.reset();
}

void DragController::manualMouseDown(bool doDispatch, double manualLocalX, double manualLocalY,
                                     double manualLocalMouseX, double manualLocalMouseY, double manualGlobalMouseX,
                                     double manualGlobalMouseY)
{
    const Ref<InteractiveObject> object = dragger_;
    if (!object || !object->parent())
        return;
    if (floatToTop_)
        object->parent()->addChild(object);

    // followPointer measures from start_, so it has to be complete before the stage's events
    // arrive. The dragger's place on the stage has no argument and is always read.
    const Positions now = currentPositions();
    start_ = {
        .objectLocal = givenOr(manualLocalX, manualLocalY, now.objectLocal),
        .objectGlobal = now.objectGlobal,
        .mouseLocal = givenOr(manualLocalMouseX, manualLocalMouseY, now.mouseLocal),
        .mouseGlobal = givenOr(manualGlobalMouseX, manualGlobalMouseY, now.mouseGlobal),
    };
    if (showTraces_)
        tracePositions("drag start");
    // Following comes before the report, so that a Start listener finds isDragging() true on a
    // stage and can call keepWhileDragging.
    followStage();
    if (doDispatch)
        report(Phase::Start, nullptr);
}

void DragController::keepWhileDragging(const Ref<Object>& object)
{
    if (isDragging())
        runState<RunningDrags>().held[this].push_back(object);
}

void DragController::followStage()
{
    const Ref<Stage> stage = dragger_->stage();
    if (!stage) {
        trace("Warning:  stage not defined, event listeners not added");
        return;
    }
    stage->removeEventListeners(this);
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &DragController::onMouseMoved);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &DragController::onMouseReleased);
    // keepWhileDragging ignores calls outside a drag, so draggingOn_ has to be set first.
    draggingOn_ = stage;
    keepWhileDragging(this);
    keepWhileDragging(dragger_);
}

void DragController::leaveStage()
{
    if (!isDragging())
        return;
    draggingOn_->removeEventListeners(this);
    draggingOn_.reset();

    // The entry may hold the last reference to this controller, which still has to report the end,
    // so its objects are kept for the rest of the turn before the entry goes.
    auto& held = runState<RunningDrags>().held;
    for (const Ref<Object>& object : held[this])
        keepUntilTurnEnds(object);
    held.erase(this);
}

void DragController::onMousedDown(MouseEvent& event)
{
    // setDragger does not reroute, so a press may still arrive for the former dragger; it is
    // dropped here.
    if (event.target() == dragger_)
        manualMouseDown(true);
}

void DragController::onMouseMoved(MouseEvent& event)
{
    followPointer(event);
    if (showMovingTraces_)
        tracePositions("drag move");
    report(Phase::Move, &event);
}

void DragController::onMouseReleased(MouseEvent& event)
{
    // The drag is over before End is reported, so a listener sees isDragging() false. The dragger
    // still moves to the release point, which may differ from the last move.
    leaveStage();
    followPointer(event);
    if (showTraces_)
        tracePositions("drag end");
    report(Phase::End, &event);
}

void DragController::followPointer(const MouseEvent& event)
{
    if (!moveObjectWithMouse_ || !dragger_->stage())
        return;
    // The offset is taken from the start each time, so no error adds up and a dragger held back by
    // bounds catches up with the pointer. With the object at (100, 100) and the press at (110,
    // 105) it is (-10, -5), so a pointer at (150, 125) gives (140, 120) on the stage.
    const Point grabOffset = start_.objectGlobal - start_.mouseGlobal;
    moveDraggerTo(dragger_->parent()->globalToLocal(event.stagePoint() + grabOffset));
}

void DragController::moveDraggerTo(Point wanted)
{
    dragger_->setX(wanted.x);
    dragger_->setY(wanted.y);
}

DragController::Positions DragController::currentPositions() const
{
    // Without a parent the global position equals the local one; without a stage the global
    // pointer position is NaN.
    const Ref<InteractiveObject> object = dragger_;
    const Point position{object->x(), object->y()};
    const Ref<DisplayObjectContainer> parent = object->parent();
    const Ref<Stage> stage = object->stage();
    return {
        .objectLocal = position,
        .objectGlobal = parent ? parent->localToGlobal(position) : position,
        .mouseLocal = {object->mouseX(), object->mouseY()},
        .mouseGlobal = stage ? stage->pointerPosition() : Point{NaN, NaN},
    };
}

DragPayload DragController::describeDrag() const
{
    // The end fields hold the present positions in every phase, not just at the end.
    const Positions now = currentPositions();
    DragPayload drag;
    drag.dragger = dragger_;
    split(start_.objectLocal, drag.startDragObjectLocalX, drag.startDragObjectLocalY);
    split(start_.objectGlobal, drag.startDragObjectGlobalX, drag.startDragObjectGlobalY);
    split(start_.mouseLocal, drag.startDragMouseLocalX, drag.startDragMouseLocalY);
    split(start_.mouseGlobal, drag.startDragMouseGlobalX, drag.startDragMouseGlobalY);
    split(now.objectLocal, drag.endDragObjectLocalX, drag.endDragObjectLocalY);
    split(now.objectGlobal, drag.endDragObjectGlobalX, drag.endDragObjectGlobalY);
    split(now.mouseLocal, drag.endDragMouseLocalX, drag.endDragMouseLocalY);
    split(now.mouseGlobal, drag.endDragMouseGlobalX, drag.endDragMouseGlobalY);
    return drag;
}

void DragController::tracePositions(const char* moment) const
{
    const Positions now = currentPositions();
    trace(moment, ": object at ", now.objectLocal, ", on the stage ", now.objectGlobal, "; pointer at ", now.mouseLocal,
          ", on the stage ", now.mouseGlobal);
}

} // namespace velmora
