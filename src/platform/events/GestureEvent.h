#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// A report of a gesture. Offsets and scales are those since the previous report.
class GestureEvent : public Event {
public:
    /// These three are dispatched on the recogniser.
    static constexpr EventType<GestureEvent> GESTURE_BEGAN{"gestureBegan"};
    static constexpr EventType<GestureEvent> GESTURE_CHANGED{"gestureChanged"};
    static constexpr EventType<GestureEvent> GESTURE_ENDED{"gestureEnded"};
    /// Dispatched on the stage for each step of any pinch while the multitouch mode is `gesture`.
    static constexpr EventType<GestureEvent> GESTURE_ZOOM{"gestureZoom"};

    using Event::Event;

    double offsetX = 0;
    double offsetY = 0;
    double scaleX = 1;
    double scaleY = 1;
};

} // namespace velmora
