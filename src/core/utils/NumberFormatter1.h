#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// A set of separators: Canadian English, French, American, or no grouping.
enum class LanguageQuickSet { C, F, A, N };
TEXT_ENUM(LanguageQuickSet, "C", "F", "A", "N")

/// Turns numbers into display texts, the same on every device whatever its locale.
class NumberFormatter1 {
public:
    /// The decimal and grouping marks of a language.
    struct Separators {
        std::string_view decimal;
        std::string_view grouping;
    };

    explicit NumberFormatter1(LanguageQuickSet quickSet = LanguageQuickSet::C) : languageQuickSet_(quickSet) {}

    LanguageQuickSet languageQuickSet() const { return languageQuickSet_; }
    void setLanguageQuickSet(LanguageQuickSet quickSet) { languageQuickSet_ = quickSet; }
    /// Ignores, with a warning, a code that names no quick-set.
    void setLanguageQuickSet(std::string_view code);
    /// The separators in use.
    Separators nf() const;

    unsigned fractionalDigits() const { return fractionalDigits_; }
    void setFractionalDigits(unsigned digits) { fractionalDigits_ = digits; }
    bool trailingZeros() const { return trailingZeros_; }
    void setTrailingZeros(bool keep) { trailingZeros_ = keep; }
    bool leadingPlusSign() const { return leadingPlusSign_; }
    void setLeadingPlusSign(bool show) { leadingPlusSign_ = show; }
    /// Whether four-digit numbers stay ungrouped.
    bool keepThousands() const { return keepThousands_; }
    void setKeepThousands(bool keep) { keepThousands_ = keep; }

    std::string formatInt(int value) const { return format(value, 0); }
    std::string formatUint(unsigned value) const { return format(value, 0); }
    std::string formatNumber(double value) const { return format(value, fractionalDigits_); }
    /// Reads a text written with the present separators, ignoring "$" and "¢"; NaN when it is no number.
    double parseNumber(const std::string& text) const;

protected:
    static constexpr const char* THIN_SPACE = "\u2009";
    static constexpr const char* CENT_SIGN = "¢";
    static constexpr const char* DOLLAR_SIGN = "$";

private:
    std::string format(double value, unsigned fractionDigits) const;
    std::string grouped(std::string digits) const;

    LanguageQuickSet languageQuickSet_;
    unsigned fractionalDigits_ = 2;
    bool trailingZeros_ = false;
    bool leadingPlusSign_ = false;
    bool keepThousands_ = false;
};

} // namespace velmora
