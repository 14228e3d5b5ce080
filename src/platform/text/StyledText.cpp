/*
 * Holds text as one string of characters beside a list of style runs that covers it. Building goes
 * through append, which adds characters and either lengthens the last run or starts another.
 * Replacing and restyling put together a new text from the part before the range, the changed
 * middle and the part after it, then take its place. Queries search the runs by position.
 */
#include "platform/text/StyledText.h"

#include "platform/text/Unicode.h"

#include <algorithm>

namespace velmora {

TextRange TextRange::intersection(TextRange other) const
{
    // Both ends are clamped, so ranges that do not meet give an empty one at the nearer end: {0,
    // 10} with {15, 20} gives {10, 10}. Clamping the second end from `first` keeps it from falling
    // before the start.
    const int first = std::clamp(other.begin, begin, end);
    return {first, std::clamp(other.end, first, end)};
}

std::u32string_view StyledText::characters(TextRange range) const
{
    // Cutting the range first matters because substr throws when its start lies past the end.
    const TextRange part = whole().intersection(range);
    return std::u32string_view(characters_).substr(part.begin, part.length());
}

std::vector<StyledText::Run> StyledText::runs(TextRange range) const
{
    std::vector<Run> result;
    // Run ends ascend, so a binary search finds the first run reaching past `range.begin`. With
    // runs {0, 3}, {3, 8}, {8, 9}, the range {2, 5} gives {2, 3} and {3, 5}.
    auto run = std::ranges::partition_point(runs_, [&](const Run& each) { return each.range.end <= range.begin; });
    // Without the emptiness test, a range such as {4, 4} would yield an empty run from the middle
    // of {3, 8}.
    for (; !range.isEmpty() && run != runs_.end() && run->range.begin < range.end; ++run)
        result.push_back({run->range.intersection(range), run->style});
    return result;
}

const TextStyle& StyledText::styleAt(int index, const TextStyle& fallback) const
{
    if (runs_.empty())
        return fallback;
    // An index before the text finds the first run, and one past the end falls back to the last.
    const auto run = std::ranges::partition_point(runs_, [&](const Run& each) { return each.range.end <= index; });
    return run == runs_.end() ? runs_.back().style : run->style;
}

std::vector<TextRange> StyledText::paragraphs() const
{
    std::vector<TextRange> result;
    int begin = 0;
    for (int index = 0; index < length(); ++index) {
        if (isLineBreak(characters_[index])) {
            result.push_back({begin, index});
            begin = index + 1;
        }
    }
    // The rest after the last break counts even when empty: "ab\r" gives {0, 2} and {3, 3}.
    result.push_back({begin, length()});
    return result;
}

void StyledText::append(std::u32string_view characters, const TextStyle& style)
{
    if (characters.empty())
        return;
    const int begin = length();
    characters_ += characters;
    // Joining equal styles keeps neighbours different, so texts with the same characters and
    // styles compare equal however they were put together.
    if (!runs_.empty() && runs_.back().style == style)
        runs_.back().range.end = length();
    else
        runs_.push_back({{begin, length()}, style});
}

// Empty `characters` delete the range. Nothing here changes before the final assignment, so
// `style` may refer to one of this text's own runs.
void StyledText::replace(TextRange range, std::u32string_view characters, const TextStyle& style)
{
    range = whole().intersection(range);
    StyledText result;
    result.appendPart(*this, {0, range.begin});
    result.append(characters, style);
    result.appendPart(*this, {range.end, length()});
    *this = std::move(result);
}

void StyledText::restyle(TextRange range, const std::function<void(TextStyle&)>& change)
{
    range = whole().intersection(range);
    StyledText result;
    result.appendPart(*this, {0, range.begin});
    // The loop works on copies of the runs, cut to the range; runs that `change` makes alike are
    // joined again by append.
    for (Run& run : runs(range)) {
        change(run.style);
        result.append(characters(run.range), run.style);
    }
    result.appendPart(*this, {range.end, length()});
    *this = std::move(result);
}

void StyledText::appendPart(const StyledText& source, TextRange range)
{
    for (const Run& run : source.runs(range))
        append(source.characters(run.range), run.style);
}

} // namespace velmora
