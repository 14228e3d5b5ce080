#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// Pads, repeats and strips texts.
class StringUtil {
public:
    /// The value's text with whole copies of `pad` in front, until it is at least `width` characters long.
    static std::string zeroPad(const Value& value, int width, std::string_view pad = "0");
    static std::string repeat(std::string_view text, int count);
    /// A minus sign counts as a digit.
    static int numberOfDigitsBeforeDecimal(double number);
    /// Removes every trailing `character`; a text of several characters never matches.
    static std::string stripCharFromEnd(std::string text, std::string_view character);
    /// Removes every occurrence of each phrase in turn, also those that a removal forms.
    static std::string stripPhrase(std::string text, const std::vector<std::string>& phrases);
};

} // namespace velmora
