/*
 * Fills a property bag from another and settles how an incoming value is taken in.
 */
#include "annotation/object/Object1.h"

namespace velmora::older {

DESCRIBE(Object1) {}

Object1::Object1(const Bag& bag)
{
    setProps(bag);
}

Value Object1::adopted(const Value& incoming) const
{
    const Ref<Object1> bag = incoming.object<Object1>();
    // A nested Object1 is copied, so that later changes to the giver's bag do not show here; other
    // values pass unchanged.
    return bag ? Value(make<Object1>(bag->toBag())) : incoming;
}

} // namespace velmora::older
