#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// Where a triangle or an arrow points.
enum class ShapeDirection { Down, Up, Left, Right };
TEXT_ENUM(ShapeDirection, "down", "up", "left", "right")

} // namespace velmora
