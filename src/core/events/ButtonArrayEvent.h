#pragma once

#include "core/events/Event1.h"

namespace velmora {

class MouseEvent;

/// What a `ButtonArrayEvent` carries: the cell, and the press that chose it.
struct ButtonArrayPayload {
    double clickRow = NaN;
    double clickColumn = NaN;
    Ref<MouseEvent> mouseEvent;
};

/// A cell of a button array was selected.
class ButtonArrayEvent : public Event1, public ButtonArrayPayload {
    REFLECTED(ButtonArrayEvent, Event1)

public:
    using Payload = ButtonArrayPayload;

    static constexpr EventType<ButtonArrayEvent> CLICK_START{"click_start"};
    static constexpr EventType<ButtonArrayEvent> CLICK_END{"click_end"};
    static constexpr EventType<ButtonArrayEvent> ROLLOVER_START{"rollover_start"};
    static constexpr EventType<ButtonArrayEvent> ROLLOVER_END{"rollover_end"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
