#pragma once

#include "core/events/DescribedEvent.h"

namespace velmora {

/// The base of the events of the core library and of the application kit.
class Event1 : public DescribedEvent {
    REFLECTED(Event1, DescribedEvent)

public:
    explicit Event1(std::string_view type = "unnamed Event", bool bubbles = false, bool cancelable = false)
        : DescribedEvent(type, bubbles, cancelable)
    {}
};

} // namespace velmora
