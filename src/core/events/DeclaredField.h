#pragma once

#include "platform/object/Class.h"

namespace velmora {

/// Stores the value when it is absent or an object of the `REFLECTED` class of that name or of a subclass.
bool assignDeclared(detail::Owner& field, const Value& value, std::string_view qualifiedName);

/// Lists a `Ref` field whose class is only declared here, so that an event does not depend on the widget it carries.
/// A value is checked against the name of the class, which `className` gives.
template <auto member, const std::string_view& className, class E>
void declaredField(ClassInfo<E>& info, std::string_view name)
{
    info.computed(
        name, [](const E& event) { return Value(event.*member); },
        [](E& event, const Value& value) { return assignDeclared(event.*member, value, className); });
}

} // namespace velmora
