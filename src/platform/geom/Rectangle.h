#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// An upright box, given by its top-left corner and its size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    /// Whether it has no area.
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom edges outside.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool containsPoint(Point point) const { return contains(point.x, point.y); }
    bool containsRect(const Rectangle& other) const;
    /// Whether the two share some area.
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    /// Whether the two share at least a point, edges included.
    bool touches(const Rectangle& other) const
    {
        return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
               other.y <= y + height;
    }

    /// All zero when the two share no area.
    Rectangle intersection(const Rectangle& other) const;
    /// The smallest box round both; one without area counts too.
    Rectangle united(const Rectangle& other) const;
    /// Grown by that much on every side.
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rectangle translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    bool operator==(const Rectangle&) const = default;
};

/// Grows `total` to take in `part`; either may be nothing.
void include(std::optional<Rectangle>& total, const std::optional<Rectangle>& part);

/// In a bag, a record of "x", "y", "width" and "height".
template <>
struct ValueTraits<Rectangle> {
    static Value write(const Rectangle& rectangle);
    static bool read(const Value& value, Rectangle& rectangle);
};

} // namespace velmora
