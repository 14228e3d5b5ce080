#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A circle that fills the box from the origin to twice its radius.
class Circle1 : public DrawPrimitive1 {
    REFLECTED(Circle1, DrawPrimitive1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    double radius() const { return radius_; }
    void setRadius(double value);

    double drawWidth() const override { return 2 * radius_; }
    double drawHeight() const override { return 2 * radius_; }
    void setDrawWidth(double value) override;
    void setDrawHeight(double value) override;

    /// The angle of a point about the centre, in radians from 0 up to 2π, clockwise on screen from the right.
    double getAngle(double xPos, double yPos) const;

private:
    double radius_ = 50;
};

} // namespace velmora
