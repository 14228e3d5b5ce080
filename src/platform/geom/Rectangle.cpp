/*
 * Combines and compares rectangles by their edges, then turns the result back into corner and
 * size. It also converts them to and from records.
 */
#include "platform/geom/Rectangle.h"

namespace velmora {

bool Rectangle::containsRect(const Rectangle& other) const
{
    // Edges may coincide, so a rectangle contains itself.
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rectangle Rectangle::intersection(const Rectangle& other) const
{
    // Spans 0 to 2 and 5 to 8 give 5 to 2, a width of -3, which isEmpty() catches.
    const Rectangle shared =
        fromEdges(max(x, other.x), max(y, other.y), min(right(), other.right()), min(bottom(), other.bottom()));
    return shared.isEmpty() ? Rectangle{} : shared;
}

Rectangle Rectangle::united(const Rectangle& other) const
{
    // Emptiness is not tested, so a box of no size still stretches the result; Segment::curve adds
    // its extreme points this way.
    return fromEdges(min(x, other.x), min(y, other.y), max(right(), other.right()), max(bottom(), other.bottom()));
}

void include(std::optional<Rectangle>& total, const std::optional<Rectangle>& part)
{
    // The first part is taken as it is, since starting from a zero rectangle would draw in the
    // origin.
    if (part)
        total = total ? total->united(*part) : *part;
}

Value ValueTraits<Rectangle>::write(const Rectangle& rectangle)
{
    return Record{{"x", rectangle.x}, {"y", rectangle.y}, {"width", rectangle.width}, {"height", rectangle.height}};
}

bool ValueTraits<Rectangle>::read(const Value& value, Rectangle& rectangle)
{
    // Anything but a record leaves the rectangle unchanged.
    if (!value.isRecord())
        return false;
    rectangle = {value["x"].toNumber(), value["y"].toNumber(), value["width"].toNumber(), value["height"].toNumber()};
    return true;
}

} // namespace velmora
