/*
 * Reads the size, rotation and offset of a gradient's box from a property bag into a record that
 * toMatrix turns into a transform.
 */
#include "core/display/CreateGradientBoxArray.h"

#include "core/display/StyleSlots.h"

namespace velmora {

CreateGradientBoxArray CreateGradientBoxArray::create(const Bag& bag)
{
    return styleFrom<CreateGradientBoxArray>(bag);
}

void CreateGradientBoxArray::setProps(const Bag& bag)
{
    // The texts "0" to "4" follow the argument order of toMatrix.
    static constexpr StyleSlot<CreateGradientBoxArray> SLOTS[] = {
        {"width", "0", writeSlot<&CreateGradientBoxArray::width>},
        {"height", "1", writeSlot<&CreateGradientBoxArray::height>},
        {"rotation", "2", writeSlot<&CreateGradientBoxArray::rotation>},
        {"tx", "3", writeSlot<&CreateGradientBoxArray::tx>},
        {"ty", "4", writeSlot<&CreateGradientBoxArray::ty>},
    };
    applySlots(*this, bag, SLOTS);
}

} // namespace velmora
