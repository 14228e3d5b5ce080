#pragma once

#include "platform/object/Ref.h"

namespace velmora {

class DisplayObject;

/// An object's bounding box in some coordinate space, strokes included.
struct BoundsEdges {
    double x = NaN;
    double y = NaN;
    double left = NaN;
    double top = NaN;
    double right = NaN;
    double bottom = NaN;
    double width = NaN;
    double height = NaN;
};

/// What `DisplayObject1::place` aligns an object by.
struct BoundsObject : BoundsEdges {
    double outlineThickness = 0;
    /// Where the part that counts for alignment begins, and its size.
    double effectiveX = 0;
    double effectiveY = 0;
    double childEffectiveWidth = 0;
    double childEffectiveHeight = 0;
    /// The nominal size of the target space when it has one, otherwise its displayed size.
    double parentEffectiveWidth = 0;
    double parentEffectiveHeight = 0;
};

/// A bounding box with its centre lines and the edges of what the object shows.
struct BoundsExtended : BoundsEdges {
    double centre = NaN;
    double middle = NaN;
    double hangoutLeft = 0;
    double hangoutTop = 0;
    double contentLeft = NaN;
    double contentTop = NaN;
    double contentRight = NaN;
    double contentBottom = NaN;
    double contentWidth = NaN;
    double contentHeight = NaN;
};

/// The bounds of several objects together, and the members that lie at the extremes. The earlier member wins a tie.
struct GroupBounds : BoundsExtended {
    Ref<DisplayObject> objectAtLeft;
    Ref<DisplayObject> objectAtRight;
    Ref<DisplayObject> objectAtTop;
    Ref<DisplayObject> objectAtBottom;
    Ref<DisplayObject> objectAtContentLeft;
    Ref<DisplayObject> objectAtContentRight;
    Ref<DisplayObject> objectAtContentTop;
    Ref<DisplayObject> objectAtContentBottom;
    /// The leftmost of the topmost members.
    Ref<DisplayObject> objectAtTopLeftmost;
    BoundsExtended objectAtTopLeftmostBounds;
    /// The member whose own top-left corner is nearest to the group's.
    Ref<DisplayObject> objectAtTopLeftCorner;
    double squaredDistanceToTopLeft = std::numeric_limits<double>::max();
};

} // namespace velmora
