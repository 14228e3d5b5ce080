#pragma once

#include "platform/events/InputEvent.h"
#include "platform/events/KeyCode.h"

namespace velmora {

/// A key, sent to the object with the focus and bubbling to the stage. Preventing a press keeps it from typing.
class KeyboardEvent : public InputEvent {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    using InputEvent::InputEvent;

    /// One of `KeyCode`.
    int keyCode = 0;
    /// The character of the key (13 for Enter), or 0.
    int charCode = 0;
};

} // namespace velmora
