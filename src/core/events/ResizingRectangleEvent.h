#pragma once

#include "core/events/Event1.h"

namespace velmora {

class Rectangle1;

/// What a `ResizingRectangleEvent` carries: the frame, and what it is doing.
struct ResizingRectanglePayload {
    bool selected = false;
    bool resizing = false;
    bool rotating = false;
    Ref<Rectangle1> resizingRectangleTarget;
};

/// A resizing frame was selected or deselected, or began or ended a move, resize or turn.
class ResizingRectangleEvent : public Event1, public ResizingRectanglePayload {
    REFLECTED(ResizingRectangleEvent, Event1)

public:
    using Payload = ResizingRectanglePayload;
    static constexpr bool BUBBLES = true;

    static constexpr EventType<ResizingRectangleEvent> IS_SELECTED{"is_selected"};
    static constexpr EventType<ResizingRectangleEvent> START_DRAG{"start_drag"};
    static constexpr EventType<ResizingRectangleEvent> STOP_DRAG{"stop_drag"};
    static constexpr EventType<ResizingRectangleEvent> ROTATE_ENDED{"rotate_ended"};

    explicit ResizingRectangleEvent(std::string_view type = "list", bool bubbles = false, bool cancelable = false)
        : Event1(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
