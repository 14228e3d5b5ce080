#pragma once

#include "core/events/DragPayload.h"
#include "core/events/Event1.h"

namespace velmora {

class MouseEvent;

/// A drag controller's report of a press, a move or the release.
class DragEvent : public Event1, public DragPayload {
    REFLECTED(DragEvent, Event1)

public:
    using Payload = DragPayload;

    static constexpr EventType<DragEvent> DRAG_START{"dragStart"};
    static constexpr EventType<DragEvent> DRAG_MOVE{"dragMove"};
    static constexpr EventType<DragEvent> DRAG_END{"dragEnd"};

    explicit DragEvent(std::string_view type = "dragged", bool bubbles = false, bool cancelable = false)
        : Event1(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override;

    /// The pointer event of a move or the release. Copies made by `cloneEvent` do not carry it.
    Ref<MouseEvent> mouseEvent;
};

} // namespace velmora
