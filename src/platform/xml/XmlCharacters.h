#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Texts as XML can hold them. XML 1.0 allows tab, line feed, carriage return and every Unicode scalar value from
/// the blank up, but the noncharacters U+FFFE and U+FFFF.
class XmlCharacters {
public:
    static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

    /// Whether the text is well-formed UTF-8 of characters that XML allows.
    static bool areAllowed(std::string_view text);
    /// The text with U+FFFD in place of each byte sequence that is no UTF-8 (its longest start of a sequence that
    /// could be UTF-8, else one byte), each surrogate, code point beyond U+10FFFF and character that XML forbids.
    static std::string repaired(std::string text);
    /// Appends the text with its character and entity references replaced by what they stand for: U+FFFD for a
    /// character that XML forbids or for a number beyond Unicode. A reference to an entity that XML does not define
    /// stays.
    static void appendUnescaped(std::string_view text, std::string& out);
    /// The document in UTF-8 when it is written in UTF-16 or UTF-32, as its byte-order mark or its first character
    /// tells, with U+FFFD for what is no character; none when it is written in bytes.
    static std::optional<std::string> fromWideEncoding(std::string_view document);

    /// Where a tag ends and what it holds on the way there.
    struct TagEnd {
        /// The place of its ">", or the text's end where it has none.
        std::size_t at = 0;
        std::size_t attributes = 0;
    };
    /// The end of the tag that the text is in at `from`, passing over any ">" within the quotes of its attributes,
    /// as a parser reads it.
    static TagEnd tagEnd(std::string_view text, std::size_t from);
};

} // namespace velmora
