/*
 * Computes the corners from the radius, centre and starting angle at each draw, then leaves the
 * drawing and the vertex record to the base class. Destinations set by hand are therefore replaced
 * at the next draw.
 */
#include "core/display/shapes/PolygonRegular1.h"

namespace velmora {

DESCRIBE(PolygonRegular1)
{
    info.field("radius", &PolygonRegular1::radius_);
    info.field("initialAngle", &PolygonRegular1::initialAngle_);
    info.field("centreX", &PolygonRegular1::centreX_);
    info.field("centreY", &PolygonRegular1::centreY_);
}

void PolygonRegular1::construct()
{
    Super::construct();
    setFillType(FillType::Solid);
}

INSTANCE_PROPERTIES(PolygonRegular1, "radius", "numberOfSides", "initialAngle")

void PolygonRegular1::draw()
{
    // Must come first, since the base draw takes its points and side count from this list. With no
    // sides the list is empty, and the base draw only warns.
    setDestinationArray();
    Super::draw();
}

void PolygonRegular1::setDestinationArray()
{
    setInitialX(centreX_ + radius_ * std::cos(initialAngle_));
    setInitialY(centreY_ + radius_ * std::sin(initialAngle_));

    std::vector<double> destinations;
    for (unsigned side = 0; side < numberOfSides(); ++side) {
        // The start point is already the first corner, hence side + 1. Four sides give turns of
        // 90, 180, 270 and 360 degrees, the last returning to the start.
        const double angle = initialAngle_ + 2 * PI * (side + 1) / numberOfSides();
        destinations.push_back(centreX_ + radius_ * std::cos(angle));
        destinations.push_back(centreY_ + radius_ * std::sin(angle));
    }
    setDestinationArray(destinations);
}

} // namespace velmora
