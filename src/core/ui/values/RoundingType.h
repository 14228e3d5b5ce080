#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// How a shown number is cut to its decimals.
enum class RoundingType { Floor, Ceil, Round };
TEXT_ENUM(RoundingType, "floor", "ceil", "round")

/// The type of that name; any other text gives `Floor` and a warning.
RoundingType roundingTypeNamed(std::string_view name);

} // namespace velmora
