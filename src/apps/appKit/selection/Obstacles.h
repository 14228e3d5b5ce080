#pragma once

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace velmora {

/// The boxes of some panels, measured once so that thousands of objects can be tested against them.
class Obstacles {
public:
    Obstacles(const std::vector<Ref<DisplayObject>>& panels, const Ref<DisplayObject>& space) : space_(space)
    {
        for (const Ref<DisplayObject>& panel : panels) {
            if (panel)
                boxes_.push_back(panel->getBounds(space));
        }
    }

    /// Whether any touches the object, taken as moved by the offset.
    bool touch(const DisplayObject& object, Point offset = {}) const
    {
        if (boxes_.empty())
            return false;
        const Rectangle bounds = object.getBounds(space_).translated(offset.x, offset.y);
        return std::any_of(boxes_.begin(), boxes_.end(), [&](const Rectangle& box) { return box.touches(bounds); });
    }

private:
    Ref<DisplayObject> space_;
    std::vector<Rectangle> boxes_;
};

} // namespace velmora
