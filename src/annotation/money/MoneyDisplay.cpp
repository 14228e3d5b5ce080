/*
 * Supplies the shared money shelf with this library's labelled currency and its cloner. A
 * subclass's draw() asks addCurrency() for one position after another and places what it gets.
 */
#include "annotation/money/MoneyDisplay.h"

#include "annotation/money/CurrencyLabelled.h"
#include "annotation/ui/dragging/CloneableInteractiveObject.h"

namespace velmora::older {

DESCRIBE(MoneyDisplay)
{
    describeShelf(info);
}

Ref<StyledSprite> MoneyDisplay::makeCurrency(const Ref<DisplayObjectContainer>& parent, const Bag& bag, Align align,
                                             VAlign vAlign)
{
    // The `true` draws the piece at once, so a layout can measure it as soon as it has it.
    return DisplayObject1::create<CurrencyLabelled>(parent, bag, true, align, vAlign);
}

Ref<EventDispatcher> MoneyDisplay::makeCloner(const Bag& bag)
{
    return CloneableInteractiveObject::createCloner(bag);
}

Ref<CurrencyLabelled> MoneyDisplay::addCurrency(std::size_t position)
{
    // The array is read only after the shelf reports success, since a position past the end of the
    // list has no entry there.
    return addCurrencyReference(position, container()) ? as<CurrencyLabelled>(currencyReferenceArray()[position])
                                                       : nullptr;
}

} // namespace velmora::older
