#pragma once

#include "platform/events/Event.h"

namespace velmora {

class InteractiveObject;

/// The keyboard focus arriving or leaving; it bubbles. The stage's focus has already changed.
class FocusEvent : public Event {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};

    using Event::Event;

    /// The object that gains the focus (on out) or had it (on in); may be empty.
    Weak<InteractiveObject> relatedObject;
};

} // namespace velmora
