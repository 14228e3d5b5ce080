#pragma once

#include "annotation/events/Event1.h"

namespace velmora {
class DisplayObject;
}

namespace velmora::older {

class DragEvent;
class DraggableInteractiveObject;

/// What the older library's `CloneEvent` carries: the palette item, its copy and the drag that moves it.
struct ClonePayload {
    /// The palette item that was copied.
    Ref<DisplayObject> cloner;
    Ref<DisplayObject> clonedObject;
    /// The controller that moves the copy.
    Ref<DraggableInteractiveObject> draggableInteractiveObject;
    /// The release.
    Ref<DragEvent> dragEvent;
};

/// The older clone controller's report of a copy that is dragged, is about to land or has landed.
class CloneEvent : public Event1, public ClonePayload {
    REFLECTED(CloneEvent, Event1)

public:
    using Payload = ClonePayload;

    static constexpr EventType<CloneEvent> CLONE_DRAG{"clone_drag"};
    static constexpr EventType<CloneEvent> CLONE_LANDING{"clone_landing"};
    static constexpr EventType<CloneEvent> CLONE_END{"clone_end"};

    explicit CloneEvent(std::string_view type = "cloned", bool bubbles = false, bool cancelable = false)
        : Event1(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora::older
