#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A right triangle that fills half its box.
class TriangleRight1 : public DrawPrimitive1 {
    REFLECTED(TriangleRight1, DrawPrimitive1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    /// Where the hypotenuse faces: 1 upper right, 2 upper left, 3 lower left, 4 lower right.
    unsigned hypotenuseQuadrant() const { return hypotenuseQuadrant_; }
    void setHypotenuseQuadrant(unsigned value) { hypotenuseQuadrant_ = value; }

private:
    unsigned hypotenuseQuadrant_ = 1;
};

} // namespace velmora
