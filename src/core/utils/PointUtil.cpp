/*
 * Turns a point into a record, narrowed to the wanted names, and prints that record.
 */
#include "core/utils/PointUtil.h"

#include "core/utils/ObjectUtil.h"

namespace velmora {

Record PointUtil::toObject(Point point, const std::vector<std::string>& properties)
{
    // The point (3, 4) gives x 3, y 4 and length 5.
    return ObjectUtil::pick(Record{{"x", point.x}, {"y", point.y}, {"length", point.length()}}, properties);
}

std::string PointUtil::PointToString(Point point, const std::vector<std::string>& properties, unsigned depth,
                                     bool showIndex, bool initialLineFeed, bool lineFeeds)
{
    // The names are already applied here.
    return ObjectUtil::ObjectToString(toObject(point, properties), {}, depth, showIndex, initialLineFeed, lineFeeds);
}

} // namespace velmora
