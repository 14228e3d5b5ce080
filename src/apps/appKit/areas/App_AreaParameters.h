#pragma once

#include "core/display/Creatable.h"

namespace velmora {

/// A running place in one of the three rows or three columns of the stage. The first word names the row or column.
enum class RelativeSlot {
    TopLeft,
    TopCentreLeft,
    TopCentreRight,
    TopRight,
    MiddleLeft,
    MiddleCentreLeft,
    MiddleCentreRight,
    MiddleRight,
    BottomLeft,
    BottomCentreLeft,
    BottomCentreRight,
    BottomRight,
    LeftTop,
    LeftMiddleTop,
    LeftMiddleBottom,
    LeftBottom,
    CentreTop,
    CentreMiddleTop,
    CentreMiddleBottom,
    CentreBottom,
    RightTop,
    RightMiddleTop,
    RightMiddleBottom,
    RightBottom,
    None
};

/// Where on the stage an area or a workspace goes: `{.relative = RelativeSlot::TopRight, .xOffset = 5}`.
struct App_AreaParameters {
    /// An area with a slot goes beside the last one placed there; any other goes by the two alignments.
    RelativeSlot relative = RelativeSlot::None;
    Align align = Align::None;
    VAlign vAlign = VAlign::None;
    /// The distance from the stage's edge, or from the neighbour in the slot.
    double xOffset = 0;
    double yOffset = 0;

    /// A workspace takes the room that the areas leave free, rather than the whole stage.
    bool fillToHorizontalSpace = false;
    bool fillToVerticalSpace = false;
    /// Above 0, a workspace's size; otherwise what is added to the room it takes.
    double spaceWidth = NaN;
    double spaceHeight = NaN;
};

} // namespace velmora
