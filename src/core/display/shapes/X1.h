#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// The two diagonals of the nominal box.
class X1 : public DrawPrimitive1 {
    REFLECTED(X1, DrawPrimitive1)

public:
    void construct() override;
    void draw() override;
};

} // namespace velmora
