/*
 * Checks a value against a class found by name before storing it.
 */
#include "core/events/DeclaredField.h"

namespace velmora {

bool assignDeclared(detail::Owner& field, const Value& value, std::string_view qualifiedName)
{
    const Ref<Object> object = value.object();
    const Class* const wanted = Class::find(qualifiedName);
    // An unknown class name refuses every object, while an absent value passes and empties the
    // field.
    const bool suits = object ? wanted && object->classInfo().derivesFrom(*wanted) : value.isAbsent();
    if (suits)
        field = object;
    return suits;
}

} // namespace velmora
