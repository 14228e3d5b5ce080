/*
 * Both ways in end in `addVerbatim`, which alone writes the separator, so the pairs stand in one
 * string in call order.
 */
#include "core/text/RecreationText.h"

namespace velmora {

void RecreationText::add(std::string_view name, const Value& value)
{
    if (value.isAbsent())
        addVerbatim(name, "null");
    else
        addVerbatim(name, value.isText() ? "'" + value.text() + "'" : value.toText());
}

void RecreationText::addVerbatim(std::string_view name, const std::string& text)
{
    if (!items_.empty())
        items_ += ", ";
    items_ += std::string(name) + ":" + text;
}

} // namespace velmora
