#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/events/CloneEvent.h"
#include "core/images/money/MoneyShelf.h"

namespace velmora {

/// The base of the displays of labelled money; a subclass lays the currencies out.
class MoneyDisplay : public MoneyShelf<DrawPrimitive1, CloneEvent> {
    REFLECTED(MoneyDisplay, DrawPrimitive1)

public:
    /// Governs the next draw.
    LanguageQuickSet languageQuickSet() const { return languageQuickSet_; }
    void setLanguageQuickSet(LanguageQuickSet code) { languageQuickSet_ = code; }
    /// Changes the currencies that show, and not the next draw.
    void updateLanguageQuickSet(LanguageQuickSet code);

protected:
    Ref<StyledSprite> makeCurrency(const Ref<DisplayObjectContainer>& parent, const Bag& bag, Align align,
                                   VAlign vAlign) override;
    Ref<EventDispatcher> makeCloner(const Bag& bag) override;

private:
    LanguageQuickSet languageQuickSet_ = LanguageQuickSet::C;
};

} // namespace velmora
