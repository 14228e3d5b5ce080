/*
 * Turns a press on the cloner into a copy under the pointer and hands that copy to a drag of its
 * own. The drag's end comes back as an event, upon which the copy is freed from the drag, moved
 * into the clone target and reported. The reports read the running drag from a weak field, so it
 * has to be set before them.
 */
#include "core/ui/dragging/CloneableInteractiveObject.h"

#include "core/display/Sprite1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"

namespace velmora {

template class ClonerOf<CloneableInteractiveObject, Sprite1>;

DESCRIBE(CloneableInteractiveObject)
{
    info.field("cloner", &CloneableInteractiveObject::cloner_);
    info.field("drawClone", &CloneableInteractiveObject::drawClone_);
}

void CloneableInteractiveObject::onMousedDown()
{
    const Ref<DisplayObjectContainer> container = cloneDraggingTarget() ? cloneDraggingTarget() : cloner_->parent();
    if (!container)
        return;
    const std::vector<Ref<Object>> lineage = lineageOf(cloner_);

    const Ref<Sprite1> copy = cloner_->clone(container, {}, drawClone_, Align::None, VAlign::None, adjustScales());
    positionCloneOnCreate(copy, container);
    copy->enforceMouseEnabling();

    // The field is weak, so this local reference carries the drag until startDrag takes it over.
    // The end listener is added before that call, so that the landing is not missed.
    const auto drag = DraggableInteractiveObject::create({{"dragger", copy}});
    currentDrag_ = drag;
    report(CloneEvent::CLONE_START, copy);
    report(CloneEvent::CLONE_DRAG, copy);
    drag->addEventListener(DragEvent::DRAG_END, this, &CloneableInteractiveObject::onCloneLanded);
    startDrag(drag, lineage);
}

void CloneableInteractiveObject::positionCloneOnCreate(const Ref<DisplayObject>& copy,
                                                       const Ref<DisplayObjectContainer>& container) const
{
    // Only the difference is added, so the copy's own origin may lie anywhere: with the pointer at
    // 100 and the centre of the bounds at 30, x grows by 70.
    const Point shift = Point{container->mouseX(), container->mouseY()} - copy->getBounds(container.get()).centre();
    copy->setX(copy->x() + shift.x);
    copy->setY(copy->y() + shift.y);
}

void CloneableInteractiveObject::onCloneLanded(DragEvent& event)
{
    // A later press may have replaced the field, so the ending drag is taken from its event.
    currentDrag_ = event.target<DraggableInteractiveObject>();
    currentDrag_->disableDragging();
    currentDrag_->removeEventListeners(this);

    const auto copy = as<Sprite1>(event.dragger);
    report(CloneEvent::CLONE_LANDING, copy, &event);
    // CLONE_LANDING still carries the drag, CLONE_END does not.
    currentDrag_.reset();
    land(copy, cloner_);
    report(CloneEvent::CLONE_END, copy, &event);
}

void CloneableInteractiveObject::report(EventType<CloneEvent> type, const Ref<Sprite1>& copy,
                                        const Ref<DragEvent>& dragEvent)
{
    Event1::fire(
        this, type,
        {.cloner = cloner_, .clonedObject = copy, .draggableInteractiveObject = currentDrag_, .dragEvent = dragEvent});
}

} // namespace velmora
