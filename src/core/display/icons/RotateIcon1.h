#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A thick arrow turning clockwise round three quarters of a circle.
class RotateIcon1 : public DrawPrimitive1 {
    REFLECTED(RotateIcon1, DrawPrimitive1)

public:
    void draw() override;
};

} // namespace velmora
