/*
 * Applies a property bag to a drawable, then draws, then aligns, in that order because alignment
 * measures the drawn result. The selective route compares each value with the current one first
 * and redraws only for changes beyond the display properties.
 */
#include "core/display/Draw1.h"

namespace velmora {

DESCRIBE(Draw1)
{
    info.field("setPropsSelectiveThreshold", &Draw1::selectiveThreshold_);
}

void Draw1::setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign)
{
    // The extra NaN selects the longer overload and means that no nominal width is given.
    setProps(bag, doDraw, align, vAlign, NaN);
}

void Draw1::setProps(const Bag& bag, bool doDraw, Align align, VAlign vAlign, double nominalWidth, double nominalHeight,
                     const Ref<DisplayObject>& nominalParent)
{
    Super::setProps(bag, doDraw, align, vAlign);
    if (doDraw)
        draw();
    if (asksForAlignment(align, vAlign) && parent())
        DisplayObject1::place(this, align, vAlign, nominalWidth, nominalHeight, nominalParent);
}

SelectiveChange Draw1::setPropsSelective(const Bag& bag, bool doDraw, Align align, VAlign vAlign)
{
    SelectiveChange change;
    for (const auto& [key, value] : bag) {
        const Value current = get(key);
        const bool isDisplayProperty = DisplayObject1::instanceProperties().contains(key);
        // At the default threshold, an x of 10.0005 against 10 is skipped.
        const bool closeEnough = isDisplayProperty && current.isNumber() &&
                                 std::abs(current.toNumber() - value.toNumber()) < selectiveThreshold_;
        // The comparisons precede set, so equal values are never assigned, and a key for which set
        // returns false is not recorded.
        if (closeEnough || value.looselyEquals(current) || !set(key, value))
            continue;
        change.madeChange = true;
        if (!isDisplayProperty)
            change.propsChanged.set(key, value);
    }
    change.madeNonMCPropChange = !change.propsChanged.empty();

    if (doDraw && change.madeNonMCPropChange)
        draw();
    if (asksForAlignment(align, vAlign) && parent())
        DisplayObject1::place(this, align, vAlign);
    return change;
}

} // namespace velmora
