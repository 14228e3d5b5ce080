#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

#include <gtest/gtest.h>

namespace velmora {

/// Whether the object's figure, strokes left out, spans those edges in `space` (its own when empty).
inline testing::AssertionResult spans(const Ref<DisplayObject>& object, Point topLeft, Point bottomRight,
                                      const Ref<DisplayObject>& space = nullptr, double tolerance = 0.02)
{
    const Rectangle box = object->getRect(space);
    const Point first{box.x, box.y};
    const Point last = first + Point{box.width, box.height};
    if (Point::distance(first, topLeft) <= tolerance && Point::distance(last, bottomRight) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it spans " << Value(first).toText() << " to " << Value(last).toText();
}

/// What the object paints at that pixel of its own space, as 0xAARRGGBB.
inline std::uint32_t inkAt(const Ref<DisplayObject>& object, double x, double y)
{
    Matrix toPixel;
    toPixel.translate(-x, -y);
    const auto pixel = make<BitmapData>(1, 1, true, 0);
    pixel->draw(object, toPixel);
    return pixel->getPixel32(0, 0);
}

/// Whether the object paints anything at that pixel of its own space.
inline bool covers(const Ref<DisplayObject>& object, double x, double y)
{
    return inkAt(object, x, y) != 0;
}

} // namespace velmora
