#pragma once

#include "core/display/DisplayObject1.h"

#include <vector>

namespace velmora {

/// The children that an icon's last draw made, so that the next can remove them and leave any other child alone.
class IconParts {
public:
    template <class T>
    Ref<T> add(const Ref<DisplayObjectContainer>& icon, const Bag& bag = {})
    {
        Ref<T> part = DisplayObject1::create<T>(icon, bag);
        parts_.push_back(part);
        return part;
    }

    void removeAll();

private:
    std::vector<Ref<DisplayObject>> parts_;
};

} // namespace velmora
