#pragma once

#include "platform/object/Value.h"

namespace velmora::older {

/// Writes any value as indented literal text and sends the text to the debug channel.
class kyTracer {
public:
    /// The dump of the value. A title may be given, but does not appear in the text.
    static std::string toString(const Value& value, const List& titleParts = {});
    /// As `toString`, no deeper than the second argument when that is a number.
    static std::string lev(const Value& value, const Value& depthOrTitle = {}, const List& titleParts = {});
    /// Traces and sends the values joined by " | ".
    static std::string str(const List& values);
    /// The caller's call stack, one frame to a line.
    static std::string stack();

    static bool DoNotBroadcast();
    static void setDoNotBroadcast(bool suppress);
    static bool DoNotTrace();
    static void setDoNotTrace(bool suppress);
};

} // namespace velmora::older
