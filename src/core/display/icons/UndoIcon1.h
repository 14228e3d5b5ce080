#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// An arrow arching to the left.
class UndoIcon1 : public DrawPrimitive1 {
    REFLECTED(UndoIcon1, DrawPrimitive1)

public:
    void draw() override;
};

} // namespace velmora
