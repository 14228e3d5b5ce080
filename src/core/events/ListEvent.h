#pragma once

#include "core/events/Event1.h"

namespace velmora {

class CustomImageRenderer;

/// What a `ListEvent` carries: the row, and its state.
struct ListPayload {
    Ref<CustomImageRenderer> rowTarget;
    /// The row's state after the press.
    bool selected = false;
};

/// A row of a list was pressed.
class ListEvent : public Event1, public ListPayload {
    REFLECTED(ListEvent, Event1)

public:
    using Payload = ListPayload;

    static constexpr EventType<ListEvent> ROW_CLICKED{"row_clicked"};

    explicit ListEvent(std::string_view type = "list", bool bubbles = false, bool cancelable = false)
        : Event1(type, bubbles, cancelable)
    {}

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
