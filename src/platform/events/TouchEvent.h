#pragma once

#include "platform/events/InputEvent.h"

namespace velmora {

/// One finger, while the multitouch mode is `touchPoint`.
class TouchEvent : public InputEvent {
public:
    static constexpr EventType<TouchEvent> TOUCH_BEGIN{"touchBegin"};
    static constexpr EventType<TouchEvent> TOUCH_MOVE{"touchMove"};
    static constexpr EventType<TouchEvent> TOUCH_END{"touchEnd"};

    using InputEvent::InputEvent;

    int touchPointID = 0;
    /// Whether this finger also acts as the pointer.
    bool isPrimaryTouchPoint = false;
    double stageX = 0;
    double stageY = 0;
};

} // namespace velmora
