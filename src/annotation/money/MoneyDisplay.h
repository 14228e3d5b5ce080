#pragma once

#include "core/images/money/MoneyShelf.h"
#include "core/older/draw/DrawPrimitive.h"
#include "core/older/events/CloneEvent.h"

namespace velmora::older {

class CurrencyLabelled;

/// The base of the older library's displays of labelled money; a subclass lays the currencies out.
class MoneyDisplay : public MoneyShelf<DrawPrimitive, CloneEvent> {
    REFLECTED(MoneyDisplay, DrawPrimitive)

protected:
    Ref<StyledSprite> makeCurrency(const Ref<DisplayObjectContainer>& parent, const Bag& bag, Align align,
                                   VAlign vAlign) override;
    Ref<EventDispatcher> makeCloner(const Bag& bag) override;

    /// Makes the currency at that position in the container; empty when the list is shorter.
    Ref<CurrencyLabelled> addCurrency(std::size_t position);
};

} // namespace velmora::older
