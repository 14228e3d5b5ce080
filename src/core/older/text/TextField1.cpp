/*
 * Adapts the standard text field to the older library: no alignment, older formats when its
 * settings are read back, and thickened strokes for one font.
 */
#include "core/older/text/TextField1.h"

namespace velmora::older {

namespace {

constexpr double boldThickness = 200;

} // namespace

DESCRIBE(TextField1) {}

void TextField1::setProps(const Bag& initObj, bool, Align, VAlign)
{
    // The draw flag and both alignments are accepted for the sake of the override and then
    // ignored.
    configure(initObj);
}

Bag TextField1::getInitObj() const
{
    // The values are copied into a fresh `TextFormat1`, because `formatToRemember` takes no other
    // kind. It is set after the base class has filled the bag, so this format is the one that
    // stays.
    const Ref<TextFormat1> format = TextFormat1::create();
    format->copyValuesOf(*defaultTextFormat());
    Bag bag = Super::getInitObj();
    bag.set("defaultTextFormat", format);
    return bag;
}

void TextField1::applyBoldRule(const std::string& font, const Bag& bag)
{
    if (font != "Primary EDU")
        return;
    warn("the font Primary EDU has no bold face; its strokes are thickened instead");
    thicken(bag, boldThickness);
}

} // namespace velmora::older
