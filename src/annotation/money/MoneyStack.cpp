/*
 * Makes the pieces in list order and places each from the position of the one before, plus a step
 * measured on its own label.
 */
#include "annotation/money/MoneyStack.h"

#include "annotation/money/CurrencyLabelled.h"

namespace velmora::older {
namespace {

constexpr double VERTICAL_GAP = 5;
constexpr double ON_ITS_SIDE = 90;

} // namespace

DESCRIBE(MoneyStack)
{
    info.field("isHorizontalStack", &MoneyStack::isHorizontalStack_);
    info.field("padding", &MoneyStack::padding_);
}

void MoneyStack::draw()
{
    clearCurrencies();
    Ref<CurrencyLabelled> previous;
    // The bound is the list's own length, because the pieces are dereferenced below with no check
    // for an empty one.
    for (std::size_t position = 0; position < currencyValuesToDisplay().size(); ++position) {
        const Ref<CurrencyLabelled> currency = addCurrency(position);
        if (isHorizontalStack_)
            stackAcross(*currency, previous);
        else
            stackDown(*currency, previous);
        previous = currency;
    }
    addChild(container());
}

void MoneyStack::stackAcross(CurrencyLabelled& currency, const Ref<CurrencyLabelled>& previous) const
{
    // The first piece has nothing to follow and keeps the x it was made with.
    if (!previous)
        return;
    const TextField& label = *currency.currencyLabel();
    const double gap = Denominations::isNote(currency.valueInCents()) ? padding_ : 0;
    // After a piece at x 100.7, a label at 4 that is 30 wide puts a coin at 134, and a note, with
    // the padding of 5, at 139.
    currency.setX(std::trunc(previous->x()) + label.x() + label.width() + gap);
}

void MoneyStack::stackDown(CurrencyLabelled& currency, const Ref<CurrencyLabelled>& previous)
{
    currency.setRotation(ON_ITS_SIDE);
    // The quarter turn about the origin swings the piece to the left of it, and moving it right by
    // its height brings it back. The first piece needs this too, so only the y step depends on
    // `previous`.
    currency.setX(currency.actualHeight());
    const TextField& label = *currency.currencyLabel();
    if (previous)
        currency.setY(std::trunc(previous->y()) + label.y() + label.height() + VERTICAL_GAP);
}

} // namespace velmora::older
