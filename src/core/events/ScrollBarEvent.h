#pragma once

#include "core/events/Event1.h"

namespace velmora {

/// What a `ScrollBarEvent` carries.
struct ScrollBarPayload {
    /// From 0 to 1 along the track.
    double position = NaN;
};

/// A scroll bar's thumb moved or was redrawn.
class ScrollBarEvent : public Event1, public ScrollBarPayload {
    REFLECTED(ScrollBarEvent, Event1)

public:
    using Payload = ScrollBarPayload;

    static constexpr EventType<ScrollBarEvent> SCROLL{"scroll"};

    using Event1::Event1;

    const PropertyNames& instanceProperties() const override;
};

} // namespace velmora
