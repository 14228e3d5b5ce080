/*
 * Fills a property bag on construction and decides which incoming values are copied.
 */
#include "core/older/object/Object1.h"

namespace velmora::older {

DESCRIBE(Object1) {}

Object1::Object1(const Bag& bag)
{
    setProps(bag);
}

Value Object1::adopted(const Value& incoming) const
{
    // Inside this namespace `Object1` means the older class, so a core `Object1` does not match
    // and is shared.
    return copiedIfA<Object1>(incoming);
}

} // namespace velmora::older
