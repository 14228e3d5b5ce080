#pragma once

#include "core/older/draw/DrawPrimitive.h"

namespace velmora::older {

/// The older library's rectangle, which always begins at its origin.
class Rectangle1 : public DrawPrimitive {
    REFLECTED(Rectangle1, DrawPrimitive)

public:
    void draw() override;
};

} // namespace velmora::older
