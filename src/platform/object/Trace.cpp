/*
 * Builds the trace and fault lines and hands each to its own replaceable sink, or to the standard
 * error when that sink is empty. The `trace` and `warn` templates ask `tracing` before they come
 * here; faults skip that question.
 */
#include "platform/object/Trace.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

/// Where the trace and fault lines go; with no sink, to the standard error.
struct Sinks {
    LogSink trace;
    LogSink fault;
};

Sinks& sinks()
{
    static Sinks instance;
    return instance;
}

void send(const LogSink& sink, const std::string& line)
{
    if (sink)
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

bool tracing()
{
    // Read once, at the first call; the sink is looked at anew each time.
    static const bool askedFor = std::getenv("VELMORA_TRACE") != nullptr;
    return askedFor || sinks().trace;
}

void setTraceSink(LogSink sink)
{
    sinks().trace = std::move(sink);
}

void setFaultSink(LogSink sink)
{
    sinks().fault = std::move(sink);
}

void reportFault(const std::string& what)
{
    send(sinks().fault, "Fault: " + what);
}

void detail::writeTrace(std::string_view prefix, const TraceOpening& opening, const List& rest)
{
    std::string line(prefix);
    line += opening.text;
    for (const Value& value : rest)
        line += value.toText();
    const std::string path = opening.where.file_name();
    // With no slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    line += " line:" + std::to_string(opening.where.line()) + " file:" + path.substr(path.rfind('/') + 1);
    send(sinks().trace, line);
}

} // namespace velmora
