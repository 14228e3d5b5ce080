#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// An arrow arching to the right. It lies above its origin, so place it by its bounds.
class RedoIcon1 : public DrawPrimitive1 {
    REFLECTED(RedoIcon1, DrawPrimitive1)

public:
    void draw() override;
};

} // namespace velmora
