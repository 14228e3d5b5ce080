#pragma once

#include "core/events/Event1.h"

namespace velmora {

class DisplayObject;
class DragEvent;
class DraggableInteractiveObject;

/// What a `CloneEvent` carries: the palette item, its copy and the drag that moves it.
struct ClonePayload {
    /// The palette item that was copied.
    Ref<DisplayObject> cloner;
    Ref<DisplayObject> clonedObject;
    /// The controller that moves the copy.
    Ref<DraggableInteractiveObject> draggableInteractiveObject;
    /// The release.
    Ref<DragEvent> dragEvent;
};

/// A copy of a palette item was made, is being dragged, is about to land or has landed.
class CloneEvent : public Event1, public ClonePayload {
    REFLECTED(CloneEvent, Event1)

public:
    using Payload = ClonePayload;

    static constexpr EventType<CloneEvent> CLONE_START{"clone_start"};
    static constexpr EventType<CloneEvent> CLONE_DRAG{"clone_drag"};
    static constexpr EventType<CloneEvent> CLONE_LANDING{"clone_landing"};
    static constexpr EventType<CloneEvent> CLONE_END{"clone_end"};

    explicit CloneEvent(std::string_view type = "cloned", bool bubbles = false, bool cancelable = false)
        : Event1(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
