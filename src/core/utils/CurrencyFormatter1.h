#pragma once

#include "core/utils/NumberFormatter1.h"

namespace velmora {

/// The unit an amount is labelled in; `Mixed` is cents up to 99 cents and dollars above.
enum class CurrencyLabelType { Mixed, Dollars, Cents };
TEXT_ENUM(CurrencyLabelType, "mixed", "dollars", "cents")

/// Writes the labels of amounts of money, in English or French.
class CurrencyFormatter1 : public NumberFormatter1 {
public:
    using NumberFormatter1::NumberFormatter1;

    CurrencyLabelType currencyLabelType() const { return currencyLabelType_; }
    void setCurrencyLabelType(CurrencyLabelType type) { currencyLabelType_ = type; }
    /// Ignores a text that names no label type.
    void setCurrencyLabelType(std::string_view type);

    /// The label of an amount, by default in the formatter's own label type. Leaves `fractionalDigits` and
    /// `trailingZeros` as it chose them.
    std::string formatCurrency(double cents, bool showTrailingZeros = false,
                               std::optional<CurrencyLabelType> labelType = std::nullopt);

private:
    CurrencyLabelType currencyLabelType_ = CurrencyLabelType::Mixed;
};

} // namespace velmora
