#pragma once

#include "core/ui/dragging/CloneController.h"

namespace velmora {

class CloneEvent;
class DragEvent;
class DraggableInteractiveObject;
class Sprite1;

/// Makes a palette item an endless source of copies: a press makes one and drags it away, and the release lands it
/// in the clone target. Listeners attach to the controller and hear `CloneEvent`s.
class CloneableInteractiveObject : public CloneController {
    REFLECTED(CloneableInteractiveObject, CloneController)

public:
    /// The controller lives as long as its cloner, and at least until a copy under way has landed.
    static Ref<CloneableInteractiveObject> createCloner(const Bag& initObj);

    Ref<Sprite1> cloner() const { return cloner_; }
    void setCloner(const Ref<Sprite1>& cloner) { cloner_ = cloner; }
    bool drawClone() const { return drawClone_; }
    void setDrawClone(bool draw) { drawClone_ = draw; }

    void enableCloning();
    void onMousedDown() override;
    void onCloneLanded(DragEvent& event);
    /// Centres the copy's bounding box under the pointer.
    void positionCloneOnCreate(const Ref<DisplayObject>& copy, const Ref<DisplayObjectContainer>& container) const;

private:
    void report(EventType<CloneEvent> type, const Ref<Sprite1>& copy, const Ref<DragEvent>& dragEvent = nullptr);

    Weak<Sprite1> cloner_;
    bool drawClone_ = true;
    Weak<DraggableInteractiveObject> currentDrag_;
};

} // namespace velmora
