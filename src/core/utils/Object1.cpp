/*
 * Merges bags key by key, for an `Object1` and for a plain record alike.
 */
#include "core/utils/Object1.h"

#include "platform/object/Trace.h"

namespace velmora {

DESCRIBE(Object1) {}

Object1::Object1(const Bag& bag, bool verbose)
{
    // Set ahead of `setProps`, so that the flag already holds while the first entries go in.
    setVerbose(verbose);
    if (verbose)
        trace("Object1 is made from ", bag.size(), " entries");
    setProps(bag);
}

void Object1::merge(Bag& kept, const Bag& incoming)
{
    for (const auto& [key, value] : incoming) {
        // Only where `mergeInto` returns false does the incoming value replace the kept one.
        if (!mergeInto(kept[key], value))
            kept.set(key, copiedIfA<Object1>(value));
    }
}

Value Object1::adopted(const Value& incoming) const
{
    return copiedIfA<Object1>(incoming);
}

} // namespace velmora
