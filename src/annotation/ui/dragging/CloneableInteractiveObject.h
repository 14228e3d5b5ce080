#pragma once

#include "core/ui/dragging/ClonerOf.h"

namespace velmora::older {

class DragEvent;
class Sprite1;

/// Makes one of the older library's drawables a source of copies, which are dragged away from it or else made at the
/// release. Listeners attach to the controller and hear the older library's `CloneEvent`s.
class CloneableInteractiveObject : public ClonerOf<CloneableInteractiveObject, Sprite1> {
    REFLECTED(CloneableInteractiveObject, CloneController)

public:
    /// Where in the cloner a copy goes that is not centred on the pointer; the first such copy settles an unset one.
    double xOffset() const { return xOffset_; }
    void setXOffset(double offset) { xOffset_ = offset; }
    double yOffset() const { return yOffset_; }
    void setYOffset(double offset) { yOffset_ = offset; }

    void onMousedDown() override;
    void positionCloneOnCreate(const Ref<DisplayObject>& copy, const Ref<DisplayObjectContainer>& container);

private:
    Ref<Sprite1> makeCopy(const Ref<DisplayObjectContainer>& container);
    /// Unset offsets become these fractions of the cloner's size.
    void settleOffsets(Point fractions);
    void createNonDraggingClone(const Event& release);
    void onCloneLanded(DragEvent& event);

    double xOffset_ = NaN;
    double yOffset_ = NaN;
};

} // namespace velmora::older

namespace velmora {
extern template class ClonerOf<older::CloneableInteractiveObject, older::Sprite1>;
} // namespace velmora
