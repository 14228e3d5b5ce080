#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// An edge of an area.
enum class AreaSide { Left, Right, Top, Bottom };
TEXT_ENUM(AreaSide, "left", "right", "top", "bottom")

constexpr bool isTopOrBottom(AreaSide side)
{
    return side == AreaSide::Top || side == AreaSide::Bottom;
}

/// Whether the edge is the one with the smaller coordinate.
constexpr bool isLeading(AreaSide side)
{
    return side == AreaSide::Left || side == AreaSide::Top;
}

} // namespace velmora
