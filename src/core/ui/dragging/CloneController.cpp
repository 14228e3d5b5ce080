/*
 * Calls `onMousedDown()` when a cloner is pressed, and holds the steps for what follows: starting
 * the drag, choosing a container for the copy and moving it there without a visible jump.
 */
#include "core/ui/dragging/CloneController.h"

#include "core/display/StyledSprite.h"
#include "core/ui/dragging/DragController.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(CloneController)
{
    info.field("cloneDraggingTarget", &CloneController::cloneDraggingTarget_);
    info.field("cloneTarget", &CloneController::cloneTarget_);
    info.field("adjustScales", &CloneController::adjustScales_);
    info.field("lockCentre", &CloneController::lockCentre_);
    info.field("makeCloneDraggable", &CloneController::makeCloneDraggable_);
}

void CloneController::attachTo(const Ref<Sprite>& cloner)
{
    // The first cloner settles this if it was not set; later cloners with other parents leave it
    // as it is.
    if (!cloneDraggingTarget_)
        cloneDraggingTarget_ = cloner->parent();
    const Ref<CloneController> self = this;
    // Attaching a cloner again replaces its listener, so one press is not handled twice. The new
    // listener holds a reference that keeps the controller alive.
    cloner->removeEventListeners(self, MouseEvent::MOUSE_DOWN);
    cloner->addEventListener(MouseEvent::MOUSE_DOWN, this, [self] { self->onMousedDown(); });
}

std::vector<Ref<Object>> CloneController::lineageOf(const Ref<DisplayObject>& cloner)
{
    std::vector<Ref<Object>> lineage;
    for (Ref<DisplayObject> object = cloner; object; object = object->parent())
        lineage.push_back(object);
    return lineage;
}

void CloneController::startDrag(const Ref<DragController>& drag, const std::vector<Ref<Object>>& lineage)
{
    drag->manualMouseDown(true);
    drag->keepWhileDragging(this);
    for (const Ref<Object>& object : lineage)
        drag->keepWhileDragging(object);
}

Ref<DisplayObjectContainer> CloneController::settleCloneTarget(const Ref<DisplayObject>& cloner)
{
    // The choice is kept, so the first cloner's parent serves for later copies too.
    if (!cloneTarget_ && cloner)
        cloneTarget_ = cloner->parent();
    return cloneTarget_;
}

void CloneController::land(const Ref<DisplayObject>& copy, const Ref<DisplayObject>& cloner)
{
    const Ref<DisplayObjectContainer> source = copy->parent();
    const Ref<DisplayObjectContainer> target = settleCloneTarget(cloner);
    if (!source || !target)
        return;

    // Worked out before `addChild()` changes the copy's parent. With unscaled containers, the
    // source at (100, 50) and the target at (30, 20), a copy at (10, 10) lands at (80, 40).
    const Point position = target->globalToLocal(source->localToGlobal({copy->x(), copy->y()}));
    target->addChild(copy);
    copy->setX(position.x);
    copy->setY(position.y);
    if (adjustScales_) {
        const EffectiveScale scale = StyledSprite::getEffectiveScale(source, target);
        copy->setScaleX(copy->scaleX() * scale.scaleX);
        copy->setScaleY(copy->scaleY() * scale.scaleY);
    }
}

} // namespace velmora
