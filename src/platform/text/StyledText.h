#pragma once

#include "platform/text/TextStyle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The characters from `begin` up to, not including, `end`.
struct TextRange {
    int begin = 0;
    int end = 0;

    int length() const { return end - begin; }
    bool isEmpty() const { return end <= begin; }
    TextRange intersection(TextRange other) const;
    bool operator==(const TextRange&) const = default;
};

/// Characters with their styles. A line break is one character, "\n" or "\r".
class StyledText {
public:
    /// A stretch of characters that share one style.
    struct Run {
        TextRange range;
        TextStyle style;

        bool operator==(const Run&) const = default;
    };

    StyledText() = default;
    StyledText(std::u32string_view characters, const TextStyle& style) { append(characters, style); }

    const std::u32string& characters() const { return characters_; }
    std::u32string_view characters(TextRange range) const;
    int length() const { return static_cast<int>(characters_.size()); }
    TextRange whole() const { return {0, length()}; }

    /// In order and without gaps; neighbours differ in style.
    const std::vector<Run>& runs() const { return runs_; }
    /// The runs within `range`, cut to it.
    std::vector<Run> runs(TextRange range) const;
    /// The style of the character nearest to `index`, or `fallback` when there is no text.
    const TextStyle& styleAt(int index, const TextStyle& fallback) const;
    /// The stretches between line breaks; an empty text has one.
    std::vector<TextRange> paragraphs() const;

    void append(std::u32string_view characters, const TextStyle& style);
    void replace(TextRange range, std::u32string_view characters, const TextStyle& style);
    void restyle(TextRange range, const std::function<void(TextStyle&)>& change);

    bool operator==(const StyledText&) const = default;

private:
    void appendPart(const StyledText& source, TextRange range);

    std::u32string characters_;
    std::vector<Run> runs_;
};

} // namespace velmora
