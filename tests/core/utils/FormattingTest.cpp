/*
 * Checks the texts made for amounts of money, plain numbers and padded or stripped strings. The
 * currency table runs each amount through an English and a French formatter, and the remaining
 * tests compare single calls with the exact text expected.
 */
#include "core/utils/CurrencyFormatter1.h"
#include "core/utils/StringUtil.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CurrencyFormatter1, Labels)
{
    using enum CurrencyLabelType;
    // Amounts are in cents. Mixed turns to dollars from 100 up, so 150 is $1.50 but -150 stays in
    // cents. Zero decimals are dropped unless the flag asks for them.
    const std::tuple<double, bool, CurrencyLabelType, std::string, std::string> cases[] = {
        {0, false, Mixed, "0¢", "0\u2009¢"},
        {99, false, Mixed, "99¢", "99\u2009¢"},
        {100, false, Mixed, "$1", "1\u2009$"},
        {150, false, Mixed, "$1.50", "1,50\u2009$"},
        {123456, false, Mixed, "$1\u2009234.56", "1\u2009234,56\u2009$"},
        {-150, false, Mixed, "-150¢", "-150\u2009¢"},
        {-150, false, Dollars, "$-1.50", "-1,50\u2009$"},
        {1, false, Dollars, "$0.01", "0,01\u2009$"},
        {10000, false, Cents, "10\u2009000¢", "10\u2009000\u2009¢"},
        {0, true, Dollars, "$0.00", "0,00\u2009$"},
        {25, true, Cents, "25.00¢", "25,00\u2009¢"},
    };
    CurrencyFormatter1 english;
    CurrencyFormatter1 french(LanguageQuickSet::F);
    for (const auto& [cents, zeros, type, inEnglish, inFrench] : cases) {
        EXPECT_EQ(english.formatCurrency(cents, zeros, type), inEnglish);
        // The French formatter takes the label type from this setter, the English one as an
        // argument, so both ways are tried.
        french.setCurrencyLabelType(type);
        EXPECT_EQ(french.formatCurrency(cents, zeros), inFrench);
    }
    EXPECT_EQ(french.parseNumber("1\u2009234,56\u2009$"), 1234.56);
}

TEST(NumberFormatter1, GroupingSignsAndZeros)
{
    NumberFormatter1 formatter(LanguageQuickSet::N);
    EXPECT_EQ(formatter.formatInt(1234000), "1234000");
    formatter.setLanguageQuickSet("A");
    formatter.setLanguageQuickSet("X");
    EXPECT_EQ(formatter.formatInt(-1234000), "-1,234,000");
    EXPECT_EQ(formatter.formatNumber(2.5), "2.5");
    EXPECT_EQ(formatter.formatNumber(100), "100");

    formatter.setKeepThousands(true);
    formatter.setLeadingPlusSign(true);
    // With thousands kept, four digits stay ungrouped while 12345 still gets its comma. The plus
    // sign goes to positive numbers, not to 0.
    EXPECT_EQ(formatter.formatInt(-1234), "-1234");
    EXPECT_EQ(formatter.formatUint(12345), "+12,345");
    EXPECT_EQ(formatter.formatInt(0), "0");
}

TEST(StringUtil, PadsAndStrips)
{
    EXPECT_EQ(StringUtil::zeroPad(-5, 3), "0-5");
    EXPECT_EQ(StringUtil::zeroPad(12345, 4), "12345");
    // The pad is added whole until the width is reached, so the result can overshoot: 7, ab7, then
    // abab7 with five characters for a width of 4.
    EXPECT_EQ(StringUtil::zeroPad(7, 4, "ab"), "abab7");
    EXPECT_EQ(StringUtil::zeroPad("é", 2, ""), "é");
    EXPECT_EQ(StringUtil::stripCharFromEnd("2.500", "0"), "2.5");
    EXPECT_EQ(StringUtil::stripCharFromEnd("2.500", "00"), "2.500");
    // Taking "ab" out of xaabbyab leaves xaby, where a new "ab" has formed; that must go too for x
    // alone to remain.
    EXPECT_EQ(StringUtil::stripPhrase("xaabbyab", {"", "ab", "y"}), "x");
}

TEST(StringUtil, CountsDigitsExactly)
{
    // The minus sign counts as a digit: -0.5 gives 2, and -1e6 gives 1 + 7 = 8.
    const std::pair<double, int> cases[] = {{0, 1}, {-0.5, 2}, {999.9, 3}, {1000, 4}, {-1e6, 8}, {1e21, 22}};
    for (const auto& [number, digits] : cases)
        EXPECT_EQ(StringUtil::numberOfDigitsBeforeDecimal(number), digits) << number;
}

} // namespace
} // namespace velmora
