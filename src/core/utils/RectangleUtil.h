#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/object/Value.h"

namespace velmora {

/// A rectangle as a plain record and as debug text. No property names means all: origin, extent, edges and corners.
class RectangleUtil {
public:
    static Record toObject(const Rectangle& rectangle, const std::vector<std::string>& properties = {});
    static std::string RectangleToString(const Rectangle& rectangle, const std::vector<std::string>& properties = {},
                                         unsigned depth = 0, bool showIndex = false, bool initialLineFeed = true,
                                         bool lineFeeds = true);
};

} // namespace velmora
