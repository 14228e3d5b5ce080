#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// Two arrows chasing each other round a circle.
class ResetIcon1 : public DrawPrimitive1 {
    REFLECTED(ResetIcon1, DrawPrimitive1)

public:
    void draw() override;
};

} // namespace velmora
