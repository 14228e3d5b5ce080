#pragma once

#include "core/events/Event1.h"

namespace velmora {

class Rectangle1;

/// What a `RectangleSelectableEvent` carries: the frame, and whether it is now selected.
struct RectangleSelectablePayload {
    bool selected = false;
    Ref<Rectangle1> rectangleSelectableTarget;
};

/// A selectable frame was selected or deselected.
class RectangleSelectableEvent : public Event1, public RectangleSelectablePayload {
    REFLECTED(RectangleSelectableEvent, Event1)

public:
    using Payload = RectangleSelectablePayload;
    static constexpr bool BUBBLES = true;

    static constexpr EventType<RectangleSelectableEvent> IS_SELECTED{"is_selected"};

    explicit RectangleSelectableEvent(std::string_view type = "list", bool bubbles = false, bool cancelable = false)
        : Event1(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
