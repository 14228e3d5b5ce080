#pragma once

#include "platform/object/ValueTraits.h"

namespace velmora::older {

/// The edge of the window against which the tool panel lies.
enum class DockSide { Left, Right, Top, Bottom };
TEXT_ENUM(DockSide, "left", "right", "top", "bottom")

/// Whether a panel on that side lies down rather than stands.
constexpr bool isLying(DockSide side)
{
    return side == DockSide::Top || side == DockSide::Bottom;
}

} // namespace velmora::older
