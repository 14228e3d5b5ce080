/*
 * Carries a solid fill's colour and opacity from a property bag, through a table of slots, into
 * one beginFill call on a pen.
 */
#include "core/display/BeginFillArray.h"

#include "core/display/StyleSlots.h"
#include "platform/display/Graphics.h"

namespace velmora {

BeginFillArray BeginFillArray::create(const Bag& bag)
{
    return styleFrom<BeginFillArray>(bag);
}

void BeginFillArray::setProps(const Bag& bag)
{
    // The three names of the colour share the text "0" because they write one field.
    static constexpr StyleSlot<BeginFillArray> SLOTS[] = {
        {"color", "0", writeSlot<&BeginFillArray::color>},
        {"colour", "0", writeSlot<&BeginFillArray::color>},
        {"rgb", "0", writeSlot<&BeginFillArray::color>},
        {"alpha", "1", writeSlot<&BeginFillArray::alpha>},
    };
    applySlots(*this, bag, SLOTS);
}

void BeginFillArray::applyTo(Graphics& pen) const
{
    pen.beginFill(color, alpha);
}

} // namespace velmora
