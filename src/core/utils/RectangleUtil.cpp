/*
 * Spells out a rectangle's origin, extent, edges and corners from its four numbers, then narrows
 * and prints the record as wanted.
 */
#include "core/utils/RectangleUtil.h"

#include "core/utils/ObjectUtil.h"

namespace velmora {

Record RectangleUtil::toObject(const Rectangle& rectangle, const std::vector<std::string>& properties)
{
    const Point topLeft{rectangle.x, rectangle.y};
    const Point size{rectangle.width, rectangle.height};
    // With x 10, y 20, width 30 and height 40 this is (40, 60), which also supplies right and
    // bottom.
    const Point bottomRight = topLeft + size;
    const Record all = {{"x", topLeft.x},     {"y", topLeft.y},
                        {"width", size.x},    {"height", size.y},
                        {"left", topLeft.x},  {"right", bottomRight.x},
                        {"top", topLeft.y},   {"bottom", bottomRight.y},
                        {"topLeft", topLeft}, {"bottomRight", bottomRight},
                        {"size", size}};
    return ObjectUtil::pick(all, properties);
}

std::string RectangleUtil::RectangleToString(const Rectangle& rectangle, const std::vector<std::string>& properties,
                                             unsigned depth, bool showIndex, bool initialLineFeed, bool lineFeeds)
{
    // toObject has already picked the names, so the empty list lets every remaining entry show.
    return ObjectUtil::ObjectToString(toObject(rectangle, properties), {}, depth, showIndex, initialLineFeed,
                                      lineFeeds);
}

} // namespace velmora
