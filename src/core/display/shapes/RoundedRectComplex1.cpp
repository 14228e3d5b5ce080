/*
 * Draws a rectangle from the local origin with four separate corner radii, which can be written
 * one by one or all together.
 */
#include "core/display/shapes/RoundedRectComplex1.h"

namespace velmora {

DESCRIBE(RoundedRectComplex1)
{
    info.field("topLeftRad", &RoundedRectComplex1::topLeftRad_);
    info.field("topRightRad", &RoundedRectComplex1::topRightRad_);
    info.field("bottomLeftRad", &RoundedRectComplex1::bottomLeftRad_);
    info.field("bottomRightRad", &RoundedRectComplex1::bottomRightRad_);
    // Registered with a setter alone, since corners that differ have no single value to read back.
    info.property("allRads", &RoundedRectComplex1::setAllRads);
}

INSTANCE_PROPERTIES(RoundedRectComplex1, "topLeftRad", "bottomLeftRad", "topRightRad", "bottomRightRad")

void RoundedRectComplex1::draw()
{
    startDraw();
    // The corners go row by row, not clockwise: both top radii, then both bottom ones, left before
    // right. A swap would not show while the radii are equal.
    graphics().drawRoundRectComplex(0, 0, drawWidth(), drawHeight(), topLeftRad_, topRightRad_, bottomLeftRad_,
                                    bottomRightRad_);
    endDraw();
}

void RoundedRectComplex1::setAllRads(double value)
{
    topLeftRad_ = topRightRad_ = bottomLeftRad_ = bottomRightRad_ = value;
}

} // namespace velmora
