#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/shapes/ShapeDirection.h"

namespace velmora {

/// An isosceles triangle that fills its box and points to the middle of one side.
class Triangle1 : public DrawPrimitive1 {
    REFLECTED(Triangle1, DrawPrimitive1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    ShapeDirection triangleDirection() const { return triangleDirection_; }
    void setTriangleDirection(ShapeDirection value) { triangleDirection_ = value; }

private:
    ShapeDirection triangleDirection_ = ShapeDirection::Down;
};

} // namespace velmora
