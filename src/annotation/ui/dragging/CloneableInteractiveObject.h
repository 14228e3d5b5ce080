#pragma once

#include "core/ui/dragging/CloneController.h"

namespace velmora::older {

class DragEvent;
class Sprite1;

/// Makes one of the older library's drawables a source of copies, which are dragged away from it or else made at the
/// release. Listeners attach to the controller and hear the older library's `CloneEvent`s.
class CloneableInteractiveObject : public CloneController {
    REFLECTED(CloneableInteractiveObject, CloneController)

public:
    /// The controller lives as long as its cloner, and at least until a copy under way has landed.
    static Ref<CloneableInteractiveObject> createCloner(const Bag& initObj);

    Ref<Sprite1> cloner() const { return cloner_; }
    void setCloner(const Ref<Sprite1>& cloner) { cloner_ = cloner; }
    /// Where in the cloner a copy goes that is not centred on the pointer; the first such copy settles an unset one.
    double xOffset() const { return xOffset_; }
    void setXOffset(double offset) { xOffset_ = offset; }
    double yOffset() const { return yOffset_; }
    void setYOffset(double offset) { yOffset_ = offset; }

    void enableCloning();
    void onMousedDown() override;
    void positionCloneOnCreate(const Ref<DisplayObject>& copy, const Ref<DisplayObjectContainer>& container);

private:
    Ref<Sprite1> makeCopy(const Ref<DisplayObjectContainer>& container);
    /// Unset offsets become these fractions of the cloner's size.
    void settleOffsets(Point fractions);
    void createNonDraggingClone(const Event& release);
    void onCloneLanded(DragEvent& event);

    Weak<Sprite1> cloner_;
    double xOffset_ = NaN;
    double yOffset_ = NaN;
};

} // namespace velmora::older
