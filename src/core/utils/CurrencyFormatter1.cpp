/*
 * Labels an amount given in cents: it picks the unit, converts the amount, sets the inherited
 * number format to suit it, and places the sign.
 */
#include "core/utils/CurrencyFormatter1.h"

namespace velmora {
namespace {

constexpr double CENTS_PER_DOLLAR = 100;
constexpr double MOST_CENTS_WHEN_MIXED = 99;

} // namespace

void CurrencyFormatter1::setCurrencyLabelType(std::string_view type)
{
    currencyLabelType_ = fromText<CurrencyLabelType>(type).value_or(currencyLabelType_);
}

std::string CurrencyFormatter1::formatCurrency(double cents, bool showTrailingZeros,
                                               std::optional<CurrencyLabelType> labelType)
{
    const CurrencyLabelType type = labelType.value_or(currencyLabelType_);
    // In `Mixed`, 99 stays in cents while 150 becomes 1.5 dollars.
    const bool inDollars =
        type == CurrencyLabelType::Dollars || (type == CurrencyLabelType::Mixed && cents > MOST_CENTS_WHEN_MIXED);
    const double shown = inDollars ? cents / CENTS_PER_DOLLAR : cents;

    // A whole amount drops its decimals unless they are asked for: 500 cents in dollars is 5 and
    // gets none, 550 is 5.5 and gets two.
    setFractionalDigits(!showTrailingZeros && shown == std::floor(shown) ? 0 : 2);
    setTrailingZeros(true);
    const std::string number = formatNumber(shown);

    if (languageQuickSet() == LanguageQuickSet::F)
        return number + THIN_SPACE + (inDollars ? DOLLAR_SIGN : CENT_SIGN);
    return inDollars ? DOLLAR_SIGN + number : number + CENT_SIGN;
}

} // namespace velmora
