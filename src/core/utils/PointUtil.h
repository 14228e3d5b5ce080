#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// A point as a plain record and as debug text. No property names means "x", "y" and "length".
class PointUtil {
public:
    static Record toObject(Point point, const std::vector<std::string>& properties = {});
    static std::string PointToString(Point point, const std::vector<std::string>& properties = {}, unsigned depth = 0,
                                     bool showIndex = false, bool initialLineFeed = true, bool lineFeeds = true);
};

} // namespace velmora
