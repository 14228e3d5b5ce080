#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// Where a hosted dialog goes across: within the room that the panels leave free, or at the window's own edge.
enum class DialogAlign { Centre, Left, Right, WindowLeft };
TEXT_ENUM(DialogAlign, "centre", "left", "right", "LEFT")

/// The same from top to bottom.
enum class DialogVAlign { Middle, Top, Bottom, WindowTop };
TEXT_ENUM(DialogVAlign, "middle", "top", "bottom", "TOP")

} // namespace velmora
