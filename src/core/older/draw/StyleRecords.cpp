/*
 * Swaps the caps and joints words for known styles in a copy of the bag, leaving the caller's bag
 * alone; absent keys stay absent.
 */
#include "core/older/draw/StyleRecords.h"

namespace velmora::older {

void LineStyleArray::setProps(const Bag& bag)
{
    Bag accepted = bag.copy();
    if (bag.has("caps"))
        accepted.set("caps", bag["caps"].to(CapsStyle::Round));
    if (bag.has("joints"))
        accepted.set("joints", bag["joints"].to(JointStyle::Round));
    velmora::LineStyleArray::setProps(accepted);
}

} // namespace velmora::older
