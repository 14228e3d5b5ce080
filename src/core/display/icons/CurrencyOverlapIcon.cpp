/*
 * Rebuilds a note and a coin on each draw and lets the overlap rule choose their places. Both go
 * left for "all", and to opposite sides for an unknown word.
 */
#include "core/display/icons/CurrencyOverlapIcon.h"

#include "core/images/money/Currency.h"

namespace velmora {
namespace {

constexpr double BILL_WIDTH_SHARE = 0.66;
constexpr unsigned NOTE_VALUE = 500;
constexpr unsigned COIN_VALUE = 100;

} // namespace

DESCRIBE(CurrencyOverlapIcon)
{
    info.field("overlapAllowed", &CurrencyOverlapIcon::overlapAllowed_);
}

void CurrencyOverlapIcon::draw()
{
    removeChildren();
    const double billWidth = BILL_WIDTH_SHARE * drawWidth();
    const auto add = [&](unsigned value, Align align) {
        return DisplayObject1::create<Currency>(this, {{"valueInCents", value}, {"billWidth", billWidth}}, true, align,
                                                VAlign::Top);
    };

    const bool partly = overlapAllowed_ == "some";
    const Ref<Currency> note = add(NOTE_VALUE, partly ? Align::Centre : Align::Left);
    const Ref<Currency> coin = add(COIN_VALUE, overlapAllowed_ == "all" ? Align::Left : Align::Right);
    // This replaces the coin's right alignment and needs the note already placed. With a drawWidth
    // of 100 the note is 66 wide, so the coin starts 33 after the note's x.
    if (partly)
        coin->setX(note->x() + billWidth / 2);
}

} // namespace velmora
