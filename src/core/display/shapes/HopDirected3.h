#pragma once

#include "core/display/shapes/HopWithArrowhead.h"

namespace velmora {

/// A hop that stops at the base of a head sized by its length and thickness.
class HopDirected3 : public HopWithArrowhead {
    REFLECTED(HopDirected3, HopWithArrowhead)

public:
    void draw() override;
};

} // namespace velmora
