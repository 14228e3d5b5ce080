/*
 * Answers a press on the cloner in one of two ways. If copies are draggable, one is made at once,
 * handed to a drag controller and settled by onCloneLanded when the drag ends. Otherwise the copy
 * is made at the release, by createNonDraggingClone. Both ways place the copy through
 * positionCloneOnCreate and finish with CLONE_END.
 */
#include "annotation/ui/dragging/CloneableInteractiveObject.h"

#include "annotation/ui/dragging/DraggableInteractiveObject.h"
#include "core/older/draw/Sprite1.h"
#include "core/older/events/CloneEvent.h"
#include "core/older/events/DragEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/object/Trace.h"

namespace velmora {

// Matches the extern declaration in the header, so the template is instantiated here once for all
// users.
template class ClonerOf<older::CloneableInteractiveObject, older::Sprite1>;

} // namespace velmora

namespace velmora::older {

namespace {

// Fractions of the cloner's size. For one 50 wide and 40 high, a dragged copy starts at (5, 4),
// just off its source, and an undragged one at (55, 4), clear of its right edge.
constexpr Point SLIGHTLY_OFF{0.1, 0.1};
constexpr Point BESIDE{1.1, 0.1};

} // namespace

DESCRIBE(CloneableInteractiveObject)
{
    info.field("cloner", &CloneableInteractiveObject::cloner_);
    info.field("xOffset", &CloneableInteractiveObject::xOffset_);
    info.field("yOffset", &CloneableInteractiveObject::yOffset_);
}

void CloneableInteractiveObject::onMousedDown()
{
    if (!makeCloneDraggable()) {
        // The stage is used because the release may come when the pointer has left the cloner.
        if (const Ref<Stage> stage = cloner_->stage())
            stage->addEventListener(MouseEvent::MOUSE_UP, this, &CloneableInteractiveObject::createNonDraggingClone);
        return;
    }
    const std::vector<Ref<Object>> lineage = lineageOf(cloner_);
    const Ref<Sprite1> copy = makeCopy(cloneDraggingTarget() ? cloneDraggingTarget() : cloner_->parent());
    copy->enforceMouseEnabling();
    const auto drag = DraggableInteractiveObject::create({{"dragger", copy}});
    // Fired before the drag starts, so a listener can still adjust the copy or its controller.
    Event1::fire(this, CloneEvent::CLONE_DRAG,
                 {.cloner = cloner_, .clonedObject = copy, .draggableInteractiveObject = drag});
    drag->addEventListener(DragEvent::DRAG_END, this, &CloneableInteractiveObject::onCloneLanded);
    startDrag(drag, lineage);
}

Ref<Sprite1> CloneableInteractiveObject::makeCopy(const Ref<DisplayObjectContainer>& container)
{
    const Ref<Sprite1> copy = cloner_->clone(container, {}, true, Align::None, VAlign::None, adjustScales());
    positionCloneOnCreate(copy, container);
    return copy;
}

void CloneableInteractiveObject::settleOffsets(Point fractions)
{
    // Only an unset offset is filled in, each axis by itself, so a value given by the owner, even
    // 0, stays.
    if (isnan(xOffset_))
        xOffset_ = fractions.x * cloner_->width();
    if (isnan(yOffset_))
        yOffset_ = fractions.y * cloner_->height();
}

void CloneableInteractiveObject::positionCloneOnCreate(const Ref<DisplayObject>& copy,
                                                       const Ref<DisplayObjectContainer>& container)
{
    // Centres the copy on the pointer: with the pointer at x 100 and a copy 40 wide, x is 80.
    Point position{container->mouseX() - copy->width() / 2, container->mouseY() - copy->height() / 2};
    if (!lockCentre()) {
        settleOffsets(SLIGHTLY_OFF);
        position = cloner_->localToLocalCoordinates(xOffset_, yOffset_, container);
    }
    copy->setX(position.x);
    copy->setY(position.y);
}

void CloneableInteractiveObject::createNonDraggingClone(const Event& release)
{
    // Removed first, so that one press yields at most one copy, even if there turns out to be no
    // target.
    release.currentTarget<EventDispatcher>()->removeEventListeners(this, MouseEvent::MOUSE_UP);
    const Ref<DisplayObjectContainer> target = settleCloneTarget(cloner_);
    if (!cloner_ || !target)
        return;
    // Must come before makeCopy, which would otherwise settle unset offsets to the smaller
    // fractions meant for dragging.
    settleOffsets(BESIDE);
    Event1::fire(this, CloneEvent::CLONE_END, {.cloner = cloner_, .clonedObject = makeCopy(target)});
}

void CloneableInteractiveObject::onCloneLanded(DragEvent& event)
{
    const auto drag = event.target<DraggableInteractiveObject>();
    drag->disableDragging();
    drag->removeEventListeners(this);
    const CloneEvent::Payload landed{.cloner = cloner_, .clonedObject = event.dragger, .dragEvent = &event};
    CloneEvent::Payload landing = landed;
    landing.draggableInteractiveObject = drag;
    // CLONE_LANDING goes out before the copy is landed and also carries the drag controller;
    // CLONE_END follows once land has run.
    Event1::fire(this, CloneEvent::CLONE_LANDING, landing);
    land(event.dragger, cloner_);
    Event1::fire(this, CloneEvent::CLONE_END, landed);
}

} // namespace velmora::older
