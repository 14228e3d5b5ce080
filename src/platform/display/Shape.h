#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace velmora {

/// A drawing with no children that takes no input.
class Shape : public DisplayObject {
    REFLECTED(Shape, DisplayObject)

public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    const Drawing* drawing() const override { return graphics_.drawing(); }

private:
    Graphics graphics_{*this};
};

} // namespace velmora
