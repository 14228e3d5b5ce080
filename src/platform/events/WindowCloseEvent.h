#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// Why the window is asked to close: the user's close button, or the end of the session the program runs in, which
/// waits for no answer.
enum class CloseCause { user, sessionEnd };

/// A request to close the window, which a listener may refuse with `preventDefault` while work would be lost; it then
/// ends the window itself once the work is safe.
class WindowCloseEvent : public Event {
public:
    static constexpr EventType<WindowCloseEvent> CLOSING{"closing"};

    WindowCloseEvent(std::string_view type, CloseCause cause) : Event(type, false, true), cause(cause) {}

    CloseCause cause;
};

} // namespace velmora
