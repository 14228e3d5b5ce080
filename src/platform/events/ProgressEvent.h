#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// More of a load has arrived.
class ProgressEvent : public Event {
public:
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(double loaded, double total) : Event(PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}

    double bytesLoaded;
    double bytesTotal; ///< 0 while it is not known.
};

} // namespace velmora
