#pragma once

#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "core/images/money/CurrencyLabelled.h"
#include "core/images/money/LabelledMoney.h"

namespace velmora {

/// One coin or bank note that the user places on the currency workspace, and each currency in the cash drawer. It
/// owns one labelled currency picture, which does all the drawing; its currency properties pass through to it. Saved
/// records hold no size: the element always follows the tool's bill width.
class Corvano_CurrencyLabelled : public Halvex_Element, public LabelledMoney {
    REFLECTED(Corvano_CurrencyLabelled, Halvex_Element)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    const PropertyNames& propertiesToSave() const override;
    void draw() override;
    void adjustLabel() override { currencyLabelled_->adjustLabel(); }

    const Ref<CurrencyLabelled>& currencyLabelled() const { return currencyLabelled_; }

    unsigned valueInCents() const { return currencyLabelled_->valueInCents(); }
    void setValueInCents(unsigned value) { currencyLabelled_->setValueInCents(value); }
    CurrencyLabelType currencyLabelType() const { return currencyLabelled_->currencyLabelType(); }
    void setCurrencyLabelType(CurrencyLabelType type) override { currencyLabelled_->setCurrencyLabelType(type); }
    bool showCurrencyLabel() const { return currencyLabelled_->showCurrencyLabel(); }
    void setShowCurrencyLabel(bool show) override { currencyLabelled_->setShowCurrencyLabel(show); }
    double billWidth() const { return currencyLabelled_->billWidth(); }
    void setBillWidth(double width) { currencyLabelled_->setBillWidth(width); }
    LanguageQuickSet languageQuickSet() const { return currencyLabelled_->languageQuickSet(); }
    void setLanguageQuickSet(LanguageQuickSet code) override { currencyLabelled_->setLanguageQuickSet(code); }
    bool useEffectiveScaleFactor() const { return currencyLabelled_->useEffectiveScaleFactor(); }
    void setUseEffectiveScaleFactor(bool use) { currencyLabelled_->setUseEffectiveScaleFactor(use); }

    /// Of the picture as last drawn; NaN before the first draw.
    double actualWidth() const { return currencyLabelled_->actualWidth(); }
    double actualHeight() const { return currencyLabelled_->actualHeight(); }
    bool isNote() const { return Denominations::isNote(valueInCents()); }

protected:
    Ref<StyledSprite> makeClone(const Ref<DisplayObjectContainer>& parent, const Bag& bag, bool doDraw, Align align,
                                VAlign vAlign, bool adjustScale) override;

private:
    Ref<CurrencyLabelled> currencyLabelled_ = make<CurrencyLabelled>();
};

} // namespace velmora
