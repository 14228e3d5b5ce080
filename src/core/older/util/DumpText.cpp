/*
 * Builds indented text piece by piece and fills numbered placeholders in patterns. The comma is
 * written late, when the next piece turns out to be on the level of the previous one.
 */
#include "core/older/util/DumpText.h"

namespace velmora::older {

void DumpText::append(std::string_view piece)
{
    // Opening "{", appending "a" and "b" and closing "}" puts a comma after "a" alone: "b" is the
    // one piece that follows another on its own level.
    if (previousLevel_ == level_)
        text_ += ',';
    text_ += '\n';
    text_.append(level_, '\t');
    text_ += piece;
    previousLevel_ = level_;
}

// Needs a matching `close`; a `close` too many would make the level negative, which cannot serve
// as a count of tabs.
void DumpText::open(std::string_view piece)
{
    append(piece);
    ++level_;
}

void DumpText::close(std::string_view piece)
{
    // Also when nothing was written inside, no comma goes before the closing piece.
    previousLevel_ = level_--;
    append(piece);
}

std::string DumpText::format(std::string pattern, const List& arguments)
{
    // A lone list is spread out, so the pattern "{0}-{1}" with the single argument [1, 2] gives
    // "1-2".
    const List values = arguments.size() == 1 && arguments[0].isList() ? arguments[0].list() : arguments;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = '{' + std::to_string(i) + '}';
        const std::string text = values[i].toText();
        for (auto at = pattern.find(placeholder); at != std::string::npos; at = pattern.find(placeholder, at)) {
            pattern.replace(at, placeholder.size(), text);
            // Continues behind the inserted text. An argument that itself contains "{0}" would
            // otherwise be replaced without end.
            at += text.size();
        }
    }
    return pattern;
}

} // namespace velmora::older
