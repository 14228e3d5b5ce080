#pragma once

#include "core/events/Event1.h"

namespace velmora {

class MouseEvent;

/// What a `ButtonEvent` carries.
struct ButtonPayload {
    double originalX = NaN;
    double originalY = NaN;
    /// Empty when a held button repeats.
    Ref<MouseEvent> mouseEvent;
};

/// A button was pressed, repeated while held, or clicked.
class ButtonEvent : public Event1, public ButtonPayload {
    REFLECTED(ButtonEvent, Event1)

public:
    using Payload = ButtonPayload;

    static constexpr EventType<ButtonEvent> CLICK_START{"click_start"};
    static constexpr EventType<ButtonEvent> CLICK_FIRE{"click_fire"};
    static constexpr EventType<ButtonEvent> CLICK_END{"click_end"};
    static constexpr EventType<ButtonEvent> ROLLOVER_START{"rollover_start"};
    static constexpr EventType<ButtonEvent> ROLLOVER_END{"rollover_end"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
