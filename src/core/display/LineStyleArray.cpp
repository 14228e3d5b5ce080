/*
 * Turns a bag into the eight arguments of the pen's line style call and hands them to the pen.
 * Each argument answers to its name or its position, so {"color": 0xFF0000} and {"1": 0xFF0000} do
 * the same; if a bag holds both, the one it yields last wins.
 */
#include "core/display/LineStyleArray.h"

#include "core/display/StyleSlots.h"
#include "platform/display/Graphics.h"

namespace velmora {

LineStyleArray LineStyleArray::create(const Bag& bag)
{
    return styleFrom<LineStyleArray>(bag);
}

void LineStyleArray::setProps(const Bag& bag)
{
    static constexpr StyleSlot<LineStyleArray> SLOTS[] = {
        {"thickness", "0", writeSlot<&LineStyleArray::thickness>},
        {"color", "1", writeSlot<&LineStyleArray::color>},
        {"alpha", "2", writeSlot<&LineStyleArray::alpha>},
        {"pixelHinting", "3", writeSlot<&LineStyleArray::pixelHinting>},
        {"scaleMode", "4", writeSlot<&LineStyleArray::scaleMode>},
        {"caps", "5", writeSlot<&LineStyleArray::caps>},
        {"joints", "6", writeSlot<&LineStyleArray::joints>},
        {"miterLimit", "7", writeSlot<&LineStyleArray::miterLimit>},
    };
    applySlots(*this, bag, SLOTS);
}

void LineStyleArray::applyTo(Graphics& pen) const
{
    pen.lineStyle(*this);
}

} // namespace velmora
