/*
 * Derives new name lists from copies, so a list shared by several classes stays unchanged.
 */
#include "core/utils/PropertyNames.h"

#include <algorithm>

namespace velmora {

PropertyNames PropertyNames::with(Literals more) const
{
    PropertyNames result = *this;
    // A name already present is added again.
    result.names_.insert(result.names_.end(), more);
    return result;
}

PropertyNames PropertyNames::without(Literals dropped) const
{
    PropertyNames result = *this;
    // Removes every occurrence; an unknown name changes nothing.
    for (const std::string_view name : dropped)
        std::erase(result.names_, name);
    return result;
}

bool PropertyNames::contains(std::string_view name) const
{
    return std::find(begin(), end(), name) != end();
}

} // namespace velmora
