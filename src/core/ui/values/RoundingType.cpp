/*
 * Looks up a rounding type by its text; an unknown name is traced and falls back to Floor instead
 * of failing.
 */
#include "core/ui/values/RoundingType.h"

#include "platform/object/Trace.h"

namespace velmora {

RoundingType roundingTypeNamed(std::string_view name)
{
    if (const std::optional<RoundingType> type = fromText<RoundingType>(name))
        return *type;
    trace("WARNING: displayRoundingType not a valid option (like floor, ceil or round). "
          "Being set to the default of floor.");
    return RoundingType::Floor;
}

} // namespace velmora
