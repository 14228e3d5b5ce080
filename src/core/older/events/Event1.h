#pragma once

#include "core/events/DescribedEvent.h"

namespace velmora::older {

/// The base of the older library's drag and clone events.
class Event1 : public DescribedEvent {
    REFLECTED(Event1, DescribedEvent)

public:
    explicit Event1(std::string_view type = {}, bool bubbles = false, bool cancelable = false)
        : DescribedEvent(type, bubbles, cancelable)
    {}
};

} // namespace velmora::older
