#pragma once

#include "platform/events/Event.h"

namespace velmora {

enum class DisplayState { normal, minimized, maximized };

/// A window going from one display state to another.
class DisplayStateEvent : public Event {
public:
    /// A cancelable notice, dispatched by whoever is about to change the state.
    static constexpr EventType<DisplayStateEvent> DISPLAY_STATE_CHANGING{"displayStateChanging"};
    static constexpr EventType<DisplayStateEvent> DISPLAY_STATE_CHANGE{"displayStateChange"};

    DisplayStateEvent(std::string_view type, DisplayState before, DisplayState after)
        : Event(type, false, type == DISPLAY_STATE_CHANGING.text), beforeDisplayState(before), afterDisplayState(after)
    {}

    DisplayState beforeDisplayState;
    DisplayState afterDisplayState;
};

} // namespace velmora
