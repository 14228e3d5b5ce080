#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// How far currencies on the workspace may cover each other: any overlap, pictures over pictures with every label
/// plate readable, or no overlap at all.
enum class OverlapRule { All, Some, None };
TEXT_ENUM(OverlapRule, "all", "some", "none")

} // namespace velmora
