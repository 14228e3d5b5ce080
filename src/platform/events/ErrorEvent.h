#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// Something that was asked of the platform has failed.
class ErrorEvent : public Event {
public:
    static constexpr EventType<ErrorEvent> ERROR{"error"};
    static constexpr EventType<ErrorEvent> IO_ERROR{"ioError"};
    static constexpr EventType<ErrorEvent> SECURITY_ERROR{"securityError"};

    ErrorEvent(std::string_view type, std::string reason) : Event(type), text(std::move(reason)) {}

    std::string text; ///< For the trace log, not for the user.
};

} // namespace velmora
