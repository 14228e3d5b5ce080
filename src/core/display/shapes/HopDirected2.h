#pragma once

#include "core/display/shapes/HopWithArrowhead.h"

namespace velmora {

/// A hop that runs all the way under a head sized by its height.
class HopDirected2 : public HopWithArrowhead {
    REFLECTED(HopDirected2, HopWithArrowhead)

public:
    void draw() override;
};

} // namespace velmora
