#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// A tree of values on one line, with every kind told apart: `{a:[1,'1',null,undefined],p:(x=1, y=2)}`.
inline std::string literal(const Value& value)
{
    if (value.isText())
        return '\'' + value.text() + '\'';
    if (!value.isList() && !value.isRecord())
        return value.toText();
    std::string text;
    for (const Value& item : value.list())
        text += ',' + literal(item);
    for (const auto& [key, entry] : value.record())
        text += ',' + key + ':' + literal(entry);
    text.erase(0, 1);
    return value.isList() ? '[' + text + ']' : '{' + text + '}';
}

} // namespace velmora
