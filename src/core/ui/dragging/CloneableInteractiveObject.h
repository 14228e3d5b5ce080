#pragma once

#include "core/ui/dragging/ClonerOf.h"

namespace velmora {

class CloneEvent;
class DragEvent;
class DraggableInteractiveObject;
class Sprite1;

/// Makes a palette item an endless source of copies: a press makes one and drags it away, and the release lands it
/// in the clone target. Listeners attach to the controller and hear `CloneEvent`s.
class CloneableInteractiveObject : public ClonerOf<CloneableInteractiveObject, Sprite1> {
    REFLECTED(CloneableInteractiveObject, CloneController)

public:
    bool drawClone() const { return drawClone_; }
    void setDrawClone(bool draw) { drawClone_ = draw; }

    void onMousedDown() override;
    void onCloneLanded(DragEvent& event);
    /// Centres the copy's bounding box under the pointer.
    void positionCloneOnCreate(const Ref<DisplayObject>& copy, const Ref<DisplayObjectContainer>& container) const;

private:
    void report(EventType<CloneEvent> type, const Ref<Sprite1>& copy, const Ref<DragEvent>& dragEvent = nullptr);

    bool drawClone_ = true;
    Weak<DraggableInteractiveObject> currentDrag_;
};

extern template class ClonerOf<CloneableInteractiveObject, Sprite1>;

} // namespace velmora
