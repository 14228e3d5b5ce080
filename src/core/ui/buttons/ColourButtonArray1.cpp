/*
 * Turns a table of colour numbers into bags for the button grid it derives from, works out the
 * grid's spacing and size, and leaves the drawing to the base class.
 */
#include "core/ui/buttons/ColourButtonArray1.h"

namespace velmora {

namespace {

Bag swatchInit(int colour)
{
    // A negative entry still yields a bag, so the swatches after it keep their columns.
    if (colour < 0)
        return {{"fillColour", 0}, {"visible", false}, {"mouseEnabled", false}};
    return {{"fillColour", colour}, {"fillType", FillType::Solid}};
}

} // namespace

DESCRIBE(ColourButtonArray1)
{
    info.field("colourArray", &ColourButtonArray1::colourArray_);
    info.field("buttonSize", &ColourButtonArray1::buttonSize_);
    info.field("spacingButtonPercent", &ColourButtonArray1::spacingButtonPercent_);
}

void ColourButtonArray1::draw()
{
    Table<Bag> bags;
    for (const std::vector<int>& colours : colourArray_) {
        bags.emplace_back();
        for (const int colour : colours)
            bags.back().push_back(swatchInit(colour));
    }
    setButtonShapeInitArray(bags);

    // Five swatches of 30 with a share of 0.2 span (5 + 4 * 0.2) * 30 = 174.
    const auto span = [this](int count) { return (count + (count - 1) * spacingButtonPercent_) * buttonSize_; };
    setSpacing(spacingButtonPercent_ * buttonSize_);
    setDrawWidth(span(numColumns()));
    setDrawHeight(span(numRows()));
    Super::draw();
}

} // namespace velmora
