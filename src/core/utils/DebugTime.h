#pragma once

#include "platform/object/Ref.h"

#include <string>

namespace velmora {

/// A stopwatch for the trace log, which can also show one property of a watched object.
class DebugTime {
public:
    /// Traces and returns the time since the previous record and since the start. An object given becomes the watch.
    static std::string recordCurrentTime(const std::string& label, const Ref<Object>& watched = nullptr,
                                         const std::string& property = "");
    static void addWatch(const Ref<Object>& watched, const std::string& property);
    static void resetTimer();
    /// Traces the text, followed by the watched property's present value.
    static void tracer(const std::string& text);
};

} // namespace velmora
