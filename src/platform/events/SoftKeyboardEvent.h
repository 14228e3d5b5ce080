#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// The on-screen keyboard opening or closing. Dispatched on the object it serves; it bubbles.
struct SoftKeyboardEvent {
    static constexpr EventType<Event> SOFT_KEYBOARD_ACTIVATE{"softKeyboardActivate"};
    static constexpr EventType<Event> SOFT_KEYBOARD_DEACTIVATE{"softKeyboardDeactivate"};
};

} // namespace velmora
