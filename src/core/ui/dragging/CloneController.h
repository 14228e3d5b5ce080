#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora {

class DisplayObject;
class DisplayObjectContainer;
class DragController;
class Sprite;

/// What the clone controllers of both libraries share: the targets, a lifetime tied to the cloner and to the running
/// drag, and the landing of a copy.
class CloneController : public EventDispatcher {
    REFLECTED(CloneController, EventDispatcher)

public:
    /// Where a copy lives while it is dragged; the cloner's parent unless set.
    Ref<DisplayObjectContainer> cloneDraggingTarget() const { return cloneDraggingTarget_; }
    void setCloneDraggingTarget(const Ref<DisplayObjectContainer>& target) { cloneDraggingTarget_ = target; }
    /// Where a copy lands; the cloner's parent unless set.
    Ref<DisplayObjectContainer> cloneTarget() const { return cloneTarget_; }
    void setCloneTarget(const Ref<DisplayObjectContainer>& target) { cloneTarget_ = target; }
    /// Whether a copy keeps the cloner's apparent size in both targets.
    bool adjustScales() const { return adjustScales_; }
    void setAdjustScales(bool adjust) { adjustScales_ = adjust; }
    bool lockCentre() const { return lockCentre_; }
    void setLockCentre(bool lock) { lockCentre_ = lock; }
    bool makeCloneDraggable() const { return makeCloneDraggable_; }
    void setMakeCloneDraggable(bool draggable) { makeCloneDraggable_ = draggable; }

    /// A press on the cloner.
    virtual void onMousedDown() = 0;

protected:
    /// Settles the dragging target and listens for presses. From here on the cloner holds this controller.
    void attachTo(const Ref<Sprite>& cloner);
    /// The cloner and the containers round it, to be held from the press on: its listeners may rebuild the palette.
    static std::vector<Ref<Object>> lineageOf(const Ref<DisplayObject>& cloner);
    /// Starts the drag of a copy, which holds this controller and the lineage until the copy has landed.
    void startDrag(const Ref<DragController>& drag, const std::vector<Ref<Object>>& lineage);
    /// The clone target, which becomes the cloner's parent when there is none.
    Ref<DisplayObjectContainer> settleCloneTarget(const Ref<DisplayObject>& cloner);
    /// Moves the copy into the clone target at the same place on the stage.
    void land(const Ref<DisplayObject>& copy, const Ref<DisplayObject>& cloner);

private:
    Weak<DisplayObjectContainer> cloneDraggingTarget_;
    Weak<DisplayObjectContainer> cloneTarget_;
    bool adjustScales_ = true;
    bool lockCentre_ = true;
    bool makeCloneDraggable_ = true;
};

} // namespace velmora
