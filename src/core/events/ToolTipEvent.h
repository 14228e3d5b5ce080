#pragma once

#include "core/events/Event1.h"

namespace velmora {

/// A tooltip appeared or disappeared.
class ToolTipEvent : public Event1 {
    REFLECTED(ToolTipEvent, Event1)

public:
    static constexpr EventType<ToolTipEvent> TOOLTIP_SHOWN{"tooltip_shown"};
    static constexpr EventType<ToolTipEvent> TOOLTIP_HID{"tooltip_hid"};

    using Event1::Event1;
};

} // namespace velmora
