/*
 * Turns any value into commented literal text and publishes it to the trace log and the debug
 * channel. `toString` and `lev` start a `Dump`, which walks the value recursively and collects the
 * lines in a `DumpText`. Markers written as comments replace whatever is cut off by the depth
 * limit, by repetition or by a failing property. The two switches belong to the run and decide
 * where finished text goes.
 */
#include "core/older/util/kyTracer.h"

#include "core/display/Sprite1.h"
#include "core/older/util/DumpText.h"
#include "core/utils/ObjectUtil.h"
#include "core/utils/PointUtil.h"
#include "platform/system/CallStack.h"
#include "platform/system/DebugChannel.h"

#include <unordered_set>

namespace velmora::older {
namespace {

constexpr int DEFAULT_DEPTH_LIMIT = 255;

/// The tracer's two switches for the run.
struct TracerState {
    // Both switches suppress when true. At the start, text is broadcast but not traced.
    bool doNotBroadcast = false;
    bool doNotTrace = true;
};

// Returns the text whatever the switches say, so callers can use it even when both outputs are
// off.
std::string published(std::string text)
{
    if (!kyTracer::DoNotTrace())
        trace(text);
    if (!kyTracer::DoNotBroadcast())
        DebugChannel::send(text);
    return text;
}

// Gives `say "hi"` as `"say \"hi\""`, so that a quote inside the text does not end the literal.
std::string literalText(const Value& value)
{
    if (!value.isText())
        return value.isAbsent() ? "null" : value.toText();
    std::string text = "\"";
    for (const char character : value.text()) {
        if (character == '"')
            text += '\\';
        text += character;
    }
    return text + '"';
}

/// A value's text form, made without asking objects for theirs, which may be a dump, and without following a cycle.
std::string shortText(const Value& value, std::unordered_set<Value>& listsMet)
{
    // The qualified call bypasses overrides of `toString`. One that builds a dump would start a
    // new dump from within this one.
    if (value.isObject())
        return value.object()->Object::toString();
    if (!value.isList())
        return value.isAbsent() ? "" : value.toText();
    // Lists stay in the set, so one that is met a second time contributes nothing, even without a
    // cycle.
    if (listsMet.size() > DEFAULT_DEPTH_LIMIT || !listsMet.insert(value).second)
        return "";
    std::string text;
    // The first exchange yields the empty text and later ones a comma: 1, null and 2 give "1,,2".
    const char* separator = "";
    for (const Value& item : value.list())
        text += std::exchange(separator, ",") + shortText(item, listsMet);
    return text;
}

std::string recursionMarker(const Value& value)
{
    std::unordered_set<Value> listsMet;
    return "/*!!!-Recursion - call to already traced object '" + shortText(value, listsMet) + "' !!!*/";
}

/// One dump in progress.
class Dump {
public:
    /// `drawables` are those already written, here or by the dumps that this one is nested in.
    Dump(int depthLimit, std::unordered_set<Value>& drawables) : depthLimit_(depthLimit), drawables_(drawables) {}

    // The dump that `creationCall` nests passes through here too, so it is published on its own
    // before the outer one.
    std::string of(const Value& value)
    {
        write("", value);
        return published(text_.text());
    }

private:
    void write(const std::string& prefix, const Value& value)
    {
        // The order of the tests matters, as the first match wins: a core `Sprite1` is written as
        // a creation call before the general display object test could reduce it to a label.
        if (value.isPrimitive())
            text_.append(prefix + literalText(value));
        else if (const auto drawable = value.object<velmora::Sprite1>())
            text_.append(drawables_.insert(value).second ? creationCall(*drawable) : prefix + recursionMarker(value));
        else if (const auto object = value.object<DisplayObject>())
            text_.append(prefix + "[DisplayObject " + object->classInfo().toString() + ' ' + object->name() + ']');
        else
            writeStructure(prefix, value);
    }

    std::string creationCall(const velmora::Sprite1& drawable)
    {
        // The nested dump has its own text, level and full depth limit, but shares the set of
        // drawables.
        return drawable.classInfo().toString() + ".create({parent, " +
               Dump(DEFAULT_DEPTH_LIMIT, drawables_).of(drawable.getInitObj()) + ", true)";
    }

    void writeStructure(const std::string& prefix, const Value& value)
    {
        text_.open(prefix + (value.isList() ? '[' : '{'));
        // The level already counts the bracket just opened. A limit of 1 gives the outer brackets
        // with the marker between them, and a limit of 2 also shows the outer entries.
        if (text_.level() >= depthLimit_)
            text_.append("/*!!!-The maximum limit of " + std::to_string(text_.level()) +
                         " levels to trace has been reached-!!!*/");
        else if (!dumped_.insert(value).second)
            text_.append(recursionMarker(value));
        else
            writeEntries(value);
        // Runs after all three branches, which keeps brackets and levels in balance.
        text_.close(value.isList() ? "]" : "}");
    }

    void writeEntries(const Value& value)
    {
        const Record entries =
            value.isPoint() ? PointUtil::toObject(value.point(), {"length", "x", "y"}) : ObjectUtil::ownEntries(value);
        for (const auto& [key, entry] : entries)
            write(value.isList() ? "/*" + key + "*/" : key + ": ", entry);
        if (const Ref<Object> object = value.object()) {
            for (const Property* property : object->classInfo().properties()) {
                // A property already among the entries is skipped, so that no key appears twice.
                if (!entries.has(property->name()))
                    writeProperty(*object, *property);
            }
        }
    }

    void writeProperty(const Object& object, const Property& property)
    {
        const std::string prefix = std::string(property.name()) + ": ";
        Value value;
        // Reading a property can run code that throws. The failure becomes a null with the message
        // in a comment, and the rest of the dump goes on.
        try {
            value = property.get(object);
        } catch (const std::exception& error) {
            text_.append(prefix + "null /*!!!-" + error.what() + "-!!!*/");
            return;
        }
        write(prefix, value);
    }

    int depthLimit_;
    // A reference shared with nested dumps, so the set must outlive this object; `lev` declares it
    // before the dump for that reason.
    std::unordered_set<Value>& drawables_;
    std::unordered_set<Value> dumped_;
    DumpText text_;
};

} // namespace

std::string kyTracer::toString(const Value& value, const List& titleParts)
{
    return lev(value, DEFAULT_DEPTH_LIMIT, titleParts);
}

std::string kyTracer::lev(const Value& value, const Value& depthOrTitle, const List&)
{
    std::unordered_set<Value> drawables;
    // The second argument counts as a depth only if it is a number. Anything else, such as a
    // title, leaves the default limit in force and does not appear in the dump.
    return Dump(depthOrTitle.isNumber() ? depthOrTitle.toInt() : DEFAULT_DEPTH_LIMIT, drawables).of(value);
}

std::string kyTracer::str(const List& values)
{
    std::string text;
    const char* separator = "";
    // Uses the plain text of the values and makes no dump: "a" and 1 give "a | 1".
    for (const Value& value : values)
        text += std::exchange(separator, " | ") + value.toText();
    return published(text);
}

std::string kyTracer::stack()
{
    // The innermost two frames are this function's and the one that reads the stack.
    return callStackText(2);
}

bool kyTracer::DoNotBroadcast()
{
    return runState<TracerState>().doNotBroadcast;
}

void kyTracer::setDoNotBroadcast(bool suppress)
{
    runState<TracerState>().doNotBroadcast = suppress;
}

bool kyTracer::DoNotTrace()
{
    return runState<TracerState>().doNotTrace;
}

void kyTracer::setDoNotTrace(bool suppress)
{
    // `published` reads the switch for each text, so a change takes effect from the next one.
    runState<TracerState>().doNotTrace = suppress;
}

} // namespace velmora::older
