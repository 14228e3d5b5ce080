#pragma once

#include "platform/events/Event.h"
#include "platform/input/Modifiers.h"

namespace velmora {

/// Input from the user, with the modifier keys held at the time.
class InputEvent : public Event {
public:
    explicit InputEvent(std::string_view type = {}, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {}

    void setModifiers(Modifiers held)
    {
        shiftKey = held.shift;
        ctrlKey = held.ctrl;
        altKey = held.alt;
    }

    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
};

} // namespace velmora
