/*
 * Passes the phases of a drag on as events of the older library. The bag must be assigned before
 * dragging is enabled, since it supplies the dragger.
 */
#include "annotation/ui/dragging/DraggableInteractiveObject.h"

#include "core/older/events/DragEvent.h"

namespace velmora::older {

DESCRIBE(DraggableInteractiveObject) {}

Ref<DraggableInteractiveObject> DraggableInteractiveObject::create(const Bag& initObj)
{
    const auto controller = make<DraggableInteractiveObject>();
    controller->assign(initObj);
    controller->enableDragging();
    return controller;
}

void DraggableInteractiveObject::report(Phase phase, const Ref<MouseEvent>&)
{
    // The phase's number is the index, so this order must match Phase.
    constexpr std::array TYPES{DragEvent::DRAG_START, DragEvent::DRAG_MOVE, DragEvent::DRAG_END};
    Event1::fire(this, TYPES[static_cast<std::size_t>(phase)], describeDrag());
}

} // namespace velmora::older
