#pragma once

#include "platform/display/Sprite.h"

#include <ostream>

namespace velmora {

inline void PrintTo(const Rectangle& box, std::ostream* out)
{
    *out << '(' << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ')';
}

/// Adds a filled rectangle that has its origin at its top-left corner.
template <class T = Sprite>
Ref<T> addBox(const Ref<DisplayObjectContainer>& parent, const Rectangle& box, Colour colour = 0, double alpha = 1)
{
    const Ref<T> object = make<T>();
    object->graphics().beginFill(colour, alpha);
    object->graphics().drawRect(0, 0, box.width, box.height);
    object->graphics().endFill();
    object->setX(box.x);
    object->setY(box.y);
    parent->addChild(object);
    return object;
}

} // namespace velmora
