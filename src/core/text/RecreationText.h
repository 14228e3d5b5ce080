#pragma once

#include "platform/object/Value.h"

#include <string>

namespace velmora {

/// The debug text of a format or a field, which reads like the call that makes it again.
class RecreationText {
public:
    /// Lists the value as "null" when it is absent, in single quotes when it is a text, and otherwise plainly.
    void add(std::string_view name, const Value& value);
    void addVerbatim(std::string_view name, const std::string& text);

    /// "size:24, bold:true"
    const std::string& items() const { return items_; }
    /// "TextFormat1.create({size:24, bold:true})"
    std::string call(const std::string& className) const { return className + ".create({" + items_ + "})"; }

private:
    std::string items_;
};

} // namespace velmora
