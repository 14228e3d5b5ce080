/*
 * Provides copying, tracing and searching for dynamic values, plus a depth change for display
 * objects. The two recursive helpers must cope with values that contain themselves: `traceKeys`
 * remembers the path it is on, and `detachedCopy` remembers what it has already met. Their public
 * callers start with an empty memory for each call.
 */
#include "core/older/util/kyObject.h"

#include "core/older/util/kyTracer.h"
#include "core/utils/ObjectUtil.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextFormat.h"

#include <unordered_map>
#include <unordered_set>

namespace velmora::older {
namespace {

using diffEncoding::DEEPEST_NESTING;

std::string traceKeys(const Value& value, int level, std::unordered_set<Value>& open)
{
    // The insertion is tested last, so an early return for a primitive or for the depth leaves
    // nothing behind in `open`.
    if (value.isPrimitive() || level > DEEPEST_NESTING || !open.insert(value).second)
        return "";
    std::string text;
    for (const auto& [key, entry] : ObjectUtil::ownEntries(value))
        text += '[' + key + "] -> " + entry.toText() + traceKeys(entry, level + 1, open);
    // `open` holds just the values on the current path. With this removal a value that occurs
    // twice side by side is traced twice, and only one inside itself is cut off.
    open.erase(value);
    return text;
}

/// What an object comes back as when it is serialised without its class.
Record storedEntries(const Value& value)
{
    if (value.isPoint())
        return {{"x", value["x"]}, {"y", value["y"]}};
    // Works on a copy of the entries, because the properties added below would otherwise end up in
    // the original.
    Record entries = ObjectUtil::ownEntries(value).copy();
    if (const Ref<Object> object = value.object()) {
        for (const Property* property : object->classInfo().properties()) {
            // Read-only properties are left out, as they could not be set again from the record.
            if (property->writable())
                entries.set(property->name(), property->get(*object));
        }
    }
    return entries;
}

/// `copies` maps what has been met to its copy, so that what the original holds twice the copy holds twice.
Value detachedCopy(const Value& value, std::unordered_map<Value, Value>& copies)
{
    if (value.isPrimitive())
        return value;
    // Null until the copy is complete: a value that holds itself must not become a cycle of owners.
    if (const auto [known, isNew] = copies.emplace(value, Value::null()); !isNew)
        return known->second;
    if (value.isList()) {
        // The list is copied before its items are replaced, so the original keeps its own.
        List items = value.list().copy();
        for (Value& item : items.items())
            item = detachedCopy(item, copies);
        // Looked up again instead of using the iterator from above, since the nested calls add
        // entries and may rehash the map. The finished copy replaces the null, and later
        // encounters get it.
        return copies[value] = items;
    }
    Record entries;
    for (const auto& [key, entry] : storedEntries(value))
        entries.set(key, detachedCopy(entry, copies));
    return copies[value] = entries;
}

} // namespace

std::string kyObject::toString(const Value& value, bool, bool)
{
    // Goes through `kyTracer`, so the dump is also traced or broadcast as its switches allow.
    return kyTracer::toString(value);
}

bool kyObject::isEmpty(const Value& value)
{
    return ObjectUtil::ownEntries(value).empty();
}

std::string kyObject::deepTrace(const Value& value, int level)
{
    std::unordered_set<Value> open;
    return traceKeys(value, level, open);
}

Ref<TextFormat> kyObject::copyTextFormat(const Ref<TextFormat>& format)
{
    const auto copy = make<TextFormat>();
    // Follows the class description, so a property added to it is copied without a change here.
    // The format must not be null.
    for (const Property* property : classOf<TextFormat>()->properties())
        property->set(*copy, property->get(*format));
    return copy;
}

List kyObject::copyArray(const List& list)
{
    std::unordered_map<Value, Value> copies;
    return detachedCopy(list, copies).list();
}

int kyObject::arrayIndexOf(const Value& list, const Value& element)
{
    int index = 0;
    for (const Value& entry : list.list()) {
        if (entry.looselyEquals(element))
            return index;
        ++index;
    }
    return -1;
}

int kyObject::floatToHighestDepth(const Ref<DisplayObject>& object)
{
    const Ref<DisplayObjectContainer> parent = object->parent();
    if (!parent)
        return -1;
    // Adding a child that the parent already has moves it to the top. The number of children stays
    // the same, so with three of them the result is 2.
    parent->addChild(object);
    return parent->numChildren() - 1;
}

} // namespace velmora::older
