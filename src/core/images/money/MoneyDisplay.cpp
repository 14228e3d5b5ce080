/*
 * Supplies the two factories that `MoneyShelf` leaves open, `CurrencyLabelled` for the money and
 * `CloneableInteractiveObject` for its cloners, and adds the label language to what the shelf
 * describes.
 */
#include "core/images/money/MoneyDisplay.h"

#include "core/images/money/CurrencyLabelled.h"
#include "core/ui/dragging/CloneableInteractiveObject.h"

namespace velmora {

DESCRIBE(MoneyDisplay)
{
    describeShelf(info);
    info.field("languageQuickSet", &MoneyDisplay::languageQuickSet_);
}

void MoneyDisplay::updateLanguageQuickSet(LanguageQuickSet code)
{
    // Reaches only currencies already made; those made later take `languageQuickSet_` through
    // `makeCurrency`.
    forEachLabel([code](LabelledMoney& money) { money.setLanguageQuickSet(code); });
}

Ref<StyledSprite> MoneyDisplay::makeCurrency(const Ref<DisplayObjectContainer>& parent, const Bag& bag, Align align,
                                             VAlign vAlign)
{
    // Drawn at once, so the caller gets a finished currency.
    return DisplayObject1::create<CurrencyLabelled>(parent, bag.with({{"languageQuickSet", languageQuickSet_}}), true,
                                                    align, vAlign);
}

Ref<EventDispatcher> MoneyDisplay::makeCloner(const Bag& bag)
{
    return CloneableInteractiveObject::createCloner(bag);
}

} // namespace velmora
