/*
 * Turns a property bag into the eight arguments of a gradient fill and hands them to a pen in one
 * call. The table in setProps ties each key to the field it writes, and applyTo reads those fields
 * back.
 */
#include "core/display/BeginGradientFillArray.h"

#include "core/display/StyleSlots.h"
#include "platform/display/Graphics.h"

namespace velmora {

BeginGradientFillArray BeginGradientFillArray::create(const Bag& bag)
{
    return styleFrom<BeginGradientFillArray>(bag);
}

void BeginGradientFillArray::setProps(const Bag& bag)
{
    // The texts "0" to "7" follow the order in which applyTo passes the fields, so the two must be
    // changed together.
    static constexpr StyleSlot<BeginGradientFillArray> SLOTS[] = {
        {"type", "0", writeSlot<&BeginGradientFillArray::type>},
        {"colors", "1", writeSlot<&BeginGradientFillArray::colors>},
        {"alphas", "2", writeSlot<&BeginGradientFillArray::alphas>},
        {"ratios", "3", writeSlot<&BeginGradientFillArray::ratios>},
        {"matrix", "4", writeSlot<&BeginGradientFillArray::matrix>},
        {"spreadMethod", "5", writeSlot<&BeginGradientFillArray::spreadMethod>},
        {"interpolationMethod", "6", writeSlot<&BeginGradientFillArray::interpolationMethod>},
        {"focalPointRatio", "7", writeSlot<&BeginGradientFillArray::focalPointRatio>},
    };
    applySlots(*this, bag, SLOTS);
}

void BeginGradientFillArray::applyTo(Graphics& pen) const
{
    pen.beginGradientFill(type, colors, alphas, ratios, matrix, spreadMethod, interpolationMethod, focalPointRatio);
}

} // namespace velmora
