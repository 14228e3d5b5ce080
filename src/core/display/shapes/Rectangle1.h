#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A rectangle of the nominal size at the draw offsets.
class Rectangle1 : public DrawPrimitive1 {
    REFLECTED(Rectangle1, DrawPrimitive1)

public:
    void draw() override;
};

} // namespace velmora
