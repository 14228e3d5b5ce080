#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// The operating system started the program, or handed the running program a document.
class InvokeEvent : public Event {
public:
    static constexpr EventType<InvokeEvent> INVOKE{"invoke"};

    using Event::Event;

    std::vector<std::string> arguments;
};

} // namespace velmora
