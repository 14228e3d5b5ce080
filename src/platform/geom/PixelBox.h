#pragma once

#include "platform/geom/Rectangle.h"

namespace velmora {

/// A box of whole device pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Coordinates are held within this, so that sums of them cannot overflow.
    static constexpr int LIMIT = 1 << 28;

    /// Every pixel that the rectangle covers at all.
    static PixelBox around(const Rectangle& area);
    /// The rectangle with each edge moved to the nearest pixel boundary.
    static PixelBox nearest(const Rectangle& area);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width()} * height(); }
    Rectangle toRectangle() const { return Rectangle::fromEdges(left, top, right, bottom); }

    bool contains(const PixelBox& other) const
    {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    bool intersects(const PixelBox& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom && !isEmpty() &&
               !other.isEmpty();
    }
    PixelBox intersection(const PixelBox& other) const;
    /// An empty box adds nothing.
    PixelBox united(const PixelBox& other) const;
    PixelBox translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    bool operator==(const PixelBox&) const = default;
};

} // namespace velmora
