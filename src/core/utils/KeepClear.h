#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/geom/Rectangle.h"

#include <vector>

namespace velmora {

/// Keeps floating controls inside a room and off the things they must not cover: a control that already lies
/// clear stays where it is, and one that does not moves by the least that clears it. All boxes share one space.
class KeepClear {
public:
    KeepClear(const Rectangle& room, std::vector<Rectangle> obstacles) : room_(room), obstacles_(std::move(obstacles))
    {}

    /// Wholly inside the room and sharing no area with an obstacle; touching is clear.
    bool isClear(const Rectangle& box) const;

    /// How far each box moves, in order. A box that moves also keeps off `keepOff` and off the other boxes, where
    /// there is such a place; the boxes that lie clear already stay.
    std::vector<Point> offsets(const std::vector<Rectangle>& boxes, const std::vector<Rectangle>& keepOff = {}) const;

private:
    /// The nearest clear place that also shares no area with `alsoAvoid`, if there is one.
    std::optional<Point> nearestOffset(const Rectangle& box, const std::vector<Rectangle>& alsoAvoid) const;
    /// Where a box that finds no clear place goes: into the room, as near as it can.
    Point intoRoom(const Rectangle& box) const;

    Rectangle room_;
    std::vector<Rectangle> obstacles_;
};

/// Moves an object by an offset that the pass measured on the stage, whatever the scale of its parent.
void moveOnStageBy(DisplayObject& object, Point offset);

} // namespace velmora
