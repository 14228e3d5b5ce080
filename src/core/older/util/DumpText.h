#pragma once

#include "platform/object/Value.h"

namespace velmora::older {

/// Collects the pieces of a dump, each on its own indented line, with commas between those of one level.
class DumpText {
public:
    int level() const { return level_; }
    const std::string& text() const { return text_; }

    void append(std::string_view piece);
    /// Appends an opening piece and goes one level in.
    void open(std::string_view piece);
    /// Goes one level out and appends a closing piece.
    void close(std::string_view piece);

    /// The pattern with each "{n}" replaced by the argument of that index; a lone list stands for the arguments.
    static std::string format(std::string pattern, const List& arguments);

private:
    std::string text_;
    int level_ = 0;
    int previousLevel_ = -1;
};

} // namespace velmora::older
