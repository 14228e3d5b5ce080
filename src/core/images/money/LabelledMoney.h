#pragma once

#include "core/utils/CurrencyFormatter1.h"

namespace velmora {

/// A coin or note with a value label, as a money display sees it.
class LabelledMoney {
public:
    virtual ~LabelledMoney() = default;

    virtual void setShowCurrencyLabel(bool show) = 0;
    virtual void setCurrencyLabelType(CurrencyLabelType type) = 0;
    /// Does nothing where labels are English only.
    virtual void setLanguageQuickSet(LanguageQuickSet) {}
    /// Lays the label out again on the present picture.
    virtual void adjustLabel() = 0;
};

} // namespace velmora
