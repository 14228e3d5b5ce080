/*
 * Turns fractional rectangles into whole-pixel boxes and combines such boxes. Both conversions
 * pass through one clamp, and both combinations single out empty boxes.
 */
#include "platform/geom/PixelBox.h"

#include <algorithm>

namespace velmora {

namespace {

int toCoordinate(double whole)
{
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined. NaN fails each comparison and becomes -LIMIT.
    if (whole > -PixelBox::LIMIT && whole < PixelBox::LIMIT)
        return static_cast<int>(whole);
    return whole > 0 ? PixelBox::LIMIT : -PixelBox::LIMIT;
}

} // namespace

PixelBox PixelBox::around(const Rectangle& area)
{
    // Rounding outwards takes in partly covered pixels: 0.2 to 1.1 becomes 0 to 2.
    return {toCoordinate(std::floor(area.x)), toCoordinate(std::floor(area.y)), toCoordinate(std::ceil(area.right())),
            toCoordinate(std::ceil(area.bottom()))};
}

PixelBox PixelBox::nearest(const Rectangle& area)
{
    // Edges are rounded rather than the size, so rectangles with a common edge still meet; one
    // from 1.2 to 1.4 comes out empty.
    return {toCoordinate(round(area.x)), toCoordinate(round(area.y)), toCoordinate(round(area.right())),
            toCoordinate(round(area.bottom()))};
}

PixelBox PixelBox::intersection(const PixelBox& other) const
{
    const PixelBox shared{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
    // Boxes that lie apart give crossed edges; all such results become the same zero box.
    return shared.isEmpty() ? PixelBox{} : shared;
}

PixelBox PixelBox::united(const PixelBox& other) const
{
    // Otherwise a default box would stretch the result to the origin.
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

} // namespace velmora
