#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// Dispatched on a slider, with its value.
class SliderEvent : public Event {
public:
    static constexpr EventType<SliderEvent> THUMB_PRESS{"thumbPress"};
    static constexpr EventType<SliderEvent> THUMB_DRAG{"thumbDrag"};
    static constexpr EventType<SliderEvent> THUMB_RELEASE{"thumbRelease"};
    /// The user settled on another value: by releasing the thumb, or by pressing the track.
    static constexpr EventType<SliderEvent> CHANGE{"change"};

    using Event::Event;

    double value = 0;
};

} // namespace velmora
