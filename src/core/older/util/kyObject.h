#pragma once

#include "platform/object/Value.h"

namespace velmora {
class DisplayObject;
class TextFormat;
} // namespace velmora

namespace velmora::older {

/// The entry point to the value dumps, with a few small operations on objects.
class kyObject {
public:
    /// The dump of any value as indented literal text; the flags make no difference. A dump is costly: build one for
    /// the trace log only while `tracing()`.
    static std::string toString(const Value& value = "default", bool sorted = false, bool lineBreaks = false);

    /// Whether the value has no key of its own.
    static bool isEmpty(const Value& value);
    /// "[key] -> value" for every key at every depth, run together.
    static std::string deepTrace(const Value& value, int level = 0);
    static Ref<TextFormat> copyTextFormat(const Ref<TextFormat>& format);
    /// A copy that shares nothing with the original; objects come out as records of their properties.
    static List copyArray(const List& list);
    static Record mergeObjects(const Record& defaults, const Record& overrides) { return defaults.with(overrides); }
    /// The first index of a loosely equal entry, or -1.
    static int arrayIndexOf(const Value& list, const Value& element);
    /// Raises the object above its siblings and returns its new index; -1 without a parent.
    static int floatToHighestDepth(const Ref<DisplayObject>& object);
};

} // namespace velmora::older
