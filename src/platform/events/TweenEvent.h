#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// Dispatched on a tween.
class TweenEvent : public Event {
public:
    static constexpr EventType<TweenEvent> MOTION_FINISH{"motionFinish"};

    using Event::Event;

    /// Seconds since the tween started.
    double time = 0;
    /// The value of its first property.
    double position = 0;
};

} // namespace velmora
