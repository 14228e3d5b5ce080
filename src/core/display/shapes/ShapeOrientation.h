#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// The axis along which a hop or a row of ticks runs.
enum class ShapeOrientation { Horizontal, Vertical };
TEXT_ENUM(ShapeOrientation, "horizontal", "vertical")

} // namespace velmora
