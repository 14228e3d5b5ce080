#pragma once

#include "platform/object/Trace.h"

#include <gtest/gtest.h>

namespace velmora {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.isText() ? '"' + value.text() + '"' : value.toText());
}

inline void PrintTo(Point point, std::ostream* out)
{
    *out << Value(point).toText();
}

/// Collects the trace log while it lives.
struct TraceLog {
    TraceLog()
    {
        setTraceSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceLog() { setTraceSink(nullptr); }

    std::vector<std::string> lines;
};

/// Collects faults while it lives, for a test that provokes them.
struct FaultLog {
    FaultLog()
    {
        setFaultSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~FaultLog()
    {
        setFaultSink([](const std::string& fault) { ADD_FAILURE() << fault; });
    }

    std::vector<std::string> lines;
};

} // namespace velmora
