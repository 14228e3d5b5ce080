#pragma once

#include "core/display/shapes/Rectangle1.h"
#include "core/images/money/Currency.h"
#include "core/images/money/LabelledDrawing.h"
#include "core/text/TextFieldFitted1.h"

namespace velmora {

/// A coin or note with its value on a small plate, in one of three unit styles and either language. Notes are framed.
class CurrencyLabelled : public LabelledDrawing<Currency, Rectangle1, TextFieldFitted1> {
    REFLECTED(CurrencyLabelled, Currency)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;
    void adjustLabel() override;

    // These three show at once.
    void setShowCurrencyLabel(bool show) override;
    void setCurrencyLabelType(CurrencyLabelType type) override;
    void setLanguageQuickSet(LanguageQuickSet code) override;

    LanguageQuickSet languageQuickSet() const { return moneyNumberFormatter_.languageQuickSet(); }
    CurrencyFormatter1& moneyNumberFormatter() { return moneyNumberFormatter_; }
    const Ref<Rectangle1>& hairlineBorderRectangle() const { return hairlineBorderRectangle_; }

protected:
    /// Keeps the style it has.
    void takeUnknownLabelType() override {}

private:
    void drawFrame();
    void showLabel();

    CurrencyFormatter1 moneyNumberFormatter_;
    Ref<Rectangle1> hairlineBorderRectangle_ = make<Rectangle1>();
};

} // namespace velmora
