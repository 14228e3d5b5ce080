#pragma once

#include "platform/object/Class.h"

namespace velmora {

/// How a shown number is cut to its decimals.
enum class RoundingType { Floor, Ceil, Round };
TEXT_ENUM(RoundingType, "floor", "ceil", "round")

/// The type of that name; any other text gives `Floor` and a warning.
RoundingType roundingTypeNamed(std::string_view name);

/// Adds the property "displayRoundingType", which takes any text.
template <class T>
void describeRoundingType(ClassInfo<T>& info)
{
    info.computed(
        "displayRoundingType", [](const T& self) { return Value(self.displayRoundingType()); },
        [](T& self, const Value& name) {
            self.setDisplayRoundingType(roundingTypeNamed(name.text()));
            return true;
        });
}

} // namespace velmora
