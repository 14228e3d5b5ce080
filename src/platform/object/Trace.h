#pragma once

#include "platform/object/Value.h"

#include <exception>
#include <functional>
#include <source_location>

namespace velmora {

using LogSink = std::function<void(const std::string& line)>;

/// Whether anyone reads the trace log: a sink is set, or the environment has VELMORA_TRACE.
bool tracing();
/// Sends the trace log to `sink`; an empty one restores the default.
void setTraceSink(LogSink sink);

/// Reports a bug of the program's own. It is logged and the program goes on; under test it fails the test.
void reportFault(const std::string& what);
void setFaultSink(LogSink sink);

/// Runs one handler; an exception abandons that handler alone.
template <class Work>
void guarded(Work&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        reportFault(std::string("a handler was abandoned: ") + error.what());
    }
}

/// The first words of a trace line, and the place that wrote them.
struct TraceOpening {
    template <class Text>
    TraceOpening(const Text& words, std::source_location place = std::source_location::current())
        : text(words), where(place)
    {}

    std::string_view text;
    std::source_location where;
};

namespace detail {
void writeTrace(std::string_view prefix, const TraceOpening& opening, const List& rest);
}

/// Writes the text forms of the arguments as one line of the trace log. Nothing is formatted while nobody reads it.
template <class... Rest>
void trace(TraceOpening opening, const Rest&... rest)
{
    if (tracing())
        detail::writeTrace("", opening, List{Value(rest)...});
}

/// A trace line that begins "Warning ".
template <class... Rest>
void warn(TraceOpening opening, const Rest&... rest)
{
    if (tracing())
        detail::writeTrace("Warning ", opening, List{Value(rest)...});
}

} // namespace velmora
