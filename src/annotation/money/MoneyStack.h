#pragma once

#include "annotation/money/MoneyDisplay.h"

namespace velmora::older {

/// Shows money fanned out in a row or a column, each piece leaving the label of the one before it in view.
class MoneyStack : public MoneyDisplay {
    REFLECTED(MoneyStack, MoneyDisplay)

public:
    void draw() override;

private:
    void stackAcross(CurrencyLabelled& currency, const Ref<CurrencyLabelled>& previous) const;
    static void stackDown(CurrencyLabelled& currency, const Ref<CurrencyLabelled>& previous);

    bool isHorizontalStack_ = true;
    unsigned padding_ = 5;
};

} // namespace velmora::older
