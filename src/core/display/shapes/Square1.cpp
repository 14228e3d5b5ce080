/*
 * Keeps width and height equal by sending the setters for both through `setSide`, and lists one
 * side in place of the two sizes.
 */
#include "core/display/shapes/Square1.h"

namespace velmora {

DESCRIBE(Square1)
{
    info.property("side", &Square1::side, &Square1::setSide);
}

const PropertyNames& Square1::instanceProperties() const
{
    static const PropertyNames names = Super::instanceProperties().without({"drawWidth", "drawHeight"}).with({"side"});
    return names;
}

void Square1::setSide(double value)
{
    // The qualified calls matter: the overrides below call `setSide`, so unqualified ones would
    // recurse without end.
    Super::setDrawWidth(value);
    Super::setDrawHeight(value);
}

void Square1::setDrawWidth(double value)
{
    setSide(value);
}

void Square1::setDrawHeight(double value)
{
    setSide(value);
}

} // namespace velmora
