/*
 * Gives a currency's label plate its colour, size and position from the value and the picture's
 * extent. The scale is copied at construction and divided out of the size, so a currency scaled by
 * 2 gets a plate half as big, and a change of scale or value needs a fresh LabelPlate.
 */
#include "core/images/money/LabelPlate.h"

#include "core/images/money/Denominations.h"

namespace velmora {
namespace {

/// The colour of a currency's label plate, and where the plate sits on it.
struct PlateRow {
    Colour colour;
    /// As fractions of the currency's width and height.
    Point centre = {0.5, 0.5};
};

// One row for each entry of validValuesArray, in its order; a row without a centre puts the plate
// in the middle.
constexpr std::array<PlateRow, Denominations::validValuesArray.size()> PLATES = {{
    {0xFFDDCE},
    {0xE7E7E7},
    {0xE7E7E7},
    {0xE7E7E7},
    {0xE7E7E7},
    {0xF7DEB5},
    {0xFFF4CE},
    {0xAFDEF2, {0.18, 0.66}},
    {0xC3BFD0, {0.18, 0.66}},
    {0xB3C5AD, {0.18, 0.66}},
    {0xDFB4AE, {0.18, 0.66}},
    {0xCEBCA6, {0.21, 0.66}},
}};

// Both sides are fractions of the currency's width.
constexpr Point NOTE_PLATE = {0.27, 0.155};
constexpr Point DOLLAR_COIN_PLATE = {0.52, 0.52};
constexpr Point SMALL_COIN_PLATE = {0.6, 0.6};
constexpr unsigned ONE_DOLLAR = 100;
constexpr double NUDGE = 2;

const PlateRow& rowOf(unsigned valueInCents)
{
    return PLATES[Denominations::valueIndex(valueInCents).value()];
}

} // namespace

LabelPlate::LabelPlate(const DisplayObject& currency, unsigned valueInCents, Point extent)
    : valueInCents_(valueInCents), extent_(extent), scale_{currency.scaleX(), currency.scaleY()}
{}

Colour LabelPlate::colour(unsigned valueInCents)
{
    return rowOf(valueInCents).colour;
}

Point LabelPlate::size(bool wholeSmallCoins) const
{
    // For 25 cents, 51 wide, this is 0.6 * 51 = 30.6 each way; wholeSmallCoins raises the width
    // alone to 31.
    Point size = SMALL_COIN_PLATE * extent_.x;
    if (valueInCents_ >= ONE_DOLLAR)
        size = (Denominations::isNote(valueInCents_) ? NOTE_PLATE : DOLLAR_COIN_PLATE) * extent_.x;
    else if (wholeSmallCoins)
        size.x = std::ceil(size.x);
    return {size.x / scale_.x, size.y / scale_.y};
}

void LabelPlate::place(DisplayObject& plate) const
{
    const Point centre = rowOf(valueInCents_).centre;
    // A 500 cent note 150 wide at scale 1, with a plate 40.5 wide, gets x = 27 - 20.25 + 2 = 8.75;
    // max keeps x from going below 0.
    plate.setX(max(0, extent_.x / scale_.x * centre.x - plate.width() / 2 + NUDGE * scale_.x));
    plate.setY(extent_.y / scale_.y * centre.y - plate.height() / 2 + NUDGE * scale_.x);
}

} // namespace velmora
