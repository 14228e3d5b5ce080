#pragma once

#include "platform/object/Trace.h"

namespace velmora {

/// One way into a style record from a bag: a name, or the position of the argument in the drawing call.
template <class Style>
struct StyleSlot {
    std::string_view name;
    std::string_view position;
    bool (*write)(Style&, const Value&);
};

/// A `StyleSlot::write` that leaves the member as it was when the value does not suit it.
template <auto member, class Style>
bool writeSlot(Style& style, const Value& value)
{
    auto content = style.*member;
    if (!detail::readValue(value, content))
        return false;
    style.*member = std::move(content);
    return true;
}

/// Applies a bag to a style record. A key that names no slot never reaches the drawing, so it is passed over.
template <class Style, std::size_t N>
void applySlots(Style& style, const Bag& bag, const StyleSlot<Style> (&slots)[N])
{
    for (const auto& [key, value] : bag) {
        for (const StyleSlot<Style>& slot : slots) {
            if ((key == slot.name || key == slot.position) && !slot.write(style, value))
                warn("a style record cannot take ", value, " as ", slot.name);
        }
    }
}

template <class Style>
Style styleFrom(const Bag& bag)
{
    Style style;
    style.setProps(bag);
    return style;
}

} // namespace velmora
