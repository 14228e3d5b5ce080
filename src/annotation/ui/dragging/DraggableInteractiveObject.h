#pragma once

#include "core/ui/dragging/DragController.h"

namespace velmora::older {

/// Makes one display object draggable, without bounds. Listeners attach to the controller and hear the older
/// library's `DragEvent`s.
class DraggableInteractiveObject : public DragController {
    REFLECTED(DraggableInteractiveObject, DragController)

public:
    /// The dragger must be in its parent already, and its owner keeps the result.
    [[nodiscard]] static Ref<DraggableInteractiveObject> create(const Bag& initObj);

protected:
    void report(Phase phase, const Ref<MouseEvent>& cause) override;
};

} // namespace velmora::older
