/*
 * Keeps the radius as the circle's one stored size: width and height are read from it, and writing
 * either goes through setRadius.
 */
#include "core/display/shapes/Circle1.h"

namespace velmora {

DESCRIBE(Circle1)
{
    info.property("radius", &Circle1::radius, &Circle1::setRadius);
}

const PropertyNames& Circle1::instanceProperties() const
{
    static const PropertyNames names =
        Super::instanceProperties().without({"drawWidth", "drawHeight"}).with({"radius"});
    return names;
}

void Circle1::draw()
{
    startDraw();
    graphics().drawCircle(radius_, radius_, radius_);
    endDraw();
}

void Circle1::setRadius(double value)
{
    radius_ = value;
    // The qualified calls reach the base setters directly. Calling the overrides here would lead
    // back into setRadius without end.
    Super::setDrawWidth(2 * value);
    Super::setDrawHeight(2 * value);
}

void Circle1::setDrawWidth(double value)
{
    setRadius(value / 2);
}

void Circle1::setDrawHeight(double value)
{
    setRadius(value / 2);
}

double Circle1::getAngle(double xPos, double yPos) const
{
    const double angle = std::atan2(yPos - radius_, xPos - radius_);
    // atan2 gives negative angles for points above the centre, so a full turn is added: straight
    // above, -π/2 becomes 3π/2.
    return angle < 0 ? angle + 2 * PI : angle;
}

} // namespace velmora
