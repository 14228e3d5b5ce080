/*
 * Writes numbers with the separators of the chosen quick-set and reads such texts back. Both
 * directions take their marks from `nf`, so a text must be read under the quick-set it was written
 * with. `format` rounds first, then settles the sign, the fraction and the grouping on the rounded
 * digits.
 */
#include "core/utils/NumberFormatter1.h"

#include "core/utils/StringUtil.h"
#include "platform/object/Trace.h"

namespace velmora {
namespace {

constexpr std::size_t GROUP_SIZE = 3;

} // namespace

void NumberFormatter1::setLanguageQuickSet(std::string_view code)
{
    if (const auto quickSet = fromText<LanguageQuickSet>(code))
        languageQuickSet_ = *quickSet;
    else
        warn("there is no language quick-set ", code);
}

NumberFormatter1::Separators NumberFormatter1::nf() const
{
    // Indexed by the enum's value, so the rows must keep the order C, F, A, N.
    static constexpr std::array<Separators, 4> BY_QUICK_SET = {
        {{".", THIN_SPACE}, {",", THIN_SPACE}, {".", ","}, {".", ""}}};
    return BY_QUICK_SET[static_cast<std::size_t>(languageQuickSet_)];
}

double NumberFormatter1::parseNumber(const std::string& text) const
{
    const auto [decimal, grouping] = nf();
    std::string plain = StringUtil::stripPhrase(text, {DOLLAR_SIGN, CENT_SIGN, std::string(grouping)});
    if (const std::size_t at = plain.find(decimal); at != std::string::npos)
        plain.replace(at, decimal.size(), ".");
    return plain.empty() ? NaN : velmora::parseNumber(plain);
}

std::string NumberFormatter1::format(double value, unsigned fractionDigits) const
{
    const std::string plain = fixedText(std::abs(value), toInt(fractionDigits));
    // The rounded text decides on the minus, so that -0.001 at two digits does not become "-0".
    // The free `parseNumber` is needed because `plain` still has "." as its decimal mark.
    const std::string sign = value < 0 && velmora::parseNumber(plain) != 0 ? "-"
                             : value > 0 && leadingPlusSign_               ? "+"
                                                                           : "";
    if (plain.find_first_not_of("0123456789.") != std::string::npos)
        return sign + plain;

    const std::size_t point = plain.find('.');
    std::string fraction = point == std::string::npos ? "" : plain.substr(point + 1);
    if (!trailingZeros_)
        fraction = StringUtil::stripCharFromEnd(fraction, "0");
    // A fraction stripped to nothing gets no decimal mark: "5.00" becomes "5".
    if (!fraction.empty())
        fraction.insert(0, nf().decimal);
    return sign + grouped(plain.substr(0, point)) + fraction;
}

std::string NumberFormatter1::grouped(std::string digits) const
{
    if (keepThousands_ && digits.size() == GROUP_SIZE + 1)
        return digits;
    // Going from the right keeps the positions still to come valid: 1234567 gets marks at 4 and
    // then at 1.
    for (std::size_t end = digits.size(); end > GROUP_SIZE; end -= GROUP_SIZE)
        digits.insert(end - GROUP_SIZE, nf().grouping);
    return digits;
}

} // namespace velmora
