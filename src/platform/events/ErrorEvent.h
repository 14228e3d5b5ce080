#pragma once

#include "platform/events/Event.h"
#include "platform/files/FailureCause.h"

namespace velmora {

/// Something that was asked of the platform has failed.
class ErrorEvent : public Event {
public:
    static constexpr EventType<ErrorEvent> ERROR{"error"};
    static constexpr EventType<ErrorEvent> IO_ERROR{"ioError"};
    static constexpr EventType<ErrorEvent> SECURITY_ERROR{"securityError"};

    ErrorEvent(std::string_view type, std::string reason, FailureCause why = {})
        : Event(type), text(std::move(reason)), cause(std::move(why))
    {}

    std::string text; ///< For the trace log, not for the user.
    FailureCause cause;
};

} // namespace velmora
