#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// Where a dialog goes: within the room that the panels leave free or, for `StageLeft` and `StageTop`, on the stage.
enum class DialogAlign { Centre, Left, Right, StageLeft };
TEXT_ENUM(DialogAlign, "centre", "left", "right", "LEFT")

enum class DialogVAlign { Top, Middle, Bottom, StageTop };
TEXT_ENUM(DialogVAlign, "top", "middle", "bottom", "TOP")

} // namespace velmora
