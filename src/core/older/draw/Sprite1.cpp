#include "core/older/draw/Sprite1.h"

#include "core/older/draw/StyleRecords.h"

namespace velmora::older {

DESCRIBE(Sprite1) {}

void Sprite1::enforceMouseEnabling()
{
    // The one change that is never traced.
    setMouseEnabled(true);
    makePointerTarget(true);
}

void Sprite1::applyLineStyle(const Bag& bag)
{
    LineStyleArray line{lineStyleArray()};
    line.setProps(bag);
    lineStyleArray() = line;
}

} // namespace velmora::older
