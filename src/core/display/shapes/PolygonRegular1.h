#pragma once

#include "core/display/shapes/PolyLine1.h"

namespace velmora {

/// A regular polygon of `numberOfSides` sides about a centre.
class PolygonRegular1 : public PolyLine1 {
    REFLECTED(PolygonRegular1, PolyLine1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    double radius() const { return radius_; }
    void setRadius(double value) { radius_ = value; }
    /// Of the first vertex, in radians clockwise on screen from the right.
    double initialAngle() const { return initialAngle_; }
    void setInitialAngle(double value) { initialAngle_ = value; }
    double centreX() const { return centreX_; }
    void setCentreX(double value) { centreX_ = value; }
    double centreY() const { return centreY_; }
    void setCentreY(double value) { centreY_ = value; }

    using PolyLine1::setDestinationArray;
    /// Builds the start point and the destinations from the radius, the angle and the centre.
    void setDestinationArray();

private:
    double radius_ = NaN;
    double initialAngle_ = 0;
    double centreX_ = 0;
    double centreY_ = 0;
};

} // namespace velmora
