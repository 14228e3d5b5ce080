#pragma once

#include "annotation/money/Currency.h"
#include "core/images/money/LabelledDrawing.h"
#include "core/older/draw/shapes/Rectangle1.h"
#include "core/older/text/TextFieldFitted1.h"

namespace velmora::older {

/// The older library's labelled coin or note: English only and unframed. A hidden label is an invisible plate.
class CurrencyLabelled : public LabelledDrawing<Currency, Rectangle1, TextFieldFitted1> {
    REFLECTED(CurrencyLabelled, Currency)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;
    void adjustLabel() override;
    void setShowCurrencyLabel(bool show) override;
    void setCurrencyLabelType(CurrencyLabelType type) override;

protected:
    /// Any word is taken, and labels as "mixed" does.
    void takeUnknownLabelType() override { setCurrencyLabelType(CurrencyLabelType::Mixed); }
};

} // namespace velmora::older
