/*
 * Strokes a single straight line from the local origin to the width and height, each shifted by
 * its offset.
 */
#include "core/display/shapes/LineSegment1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {

DESCRIBE(LineSegment1)
{
    info.field("xOffset", &LineSegment1::xOffset_);
    info.field("yOffset", &LineSegment1::yOffset_);
}

void LineSegment1::construct()
{
    Super::construct();
    // One line encloses no area, so the outline alone makes it visible.
    setFillType(FillType::None);
    setOutlineThickness(1);
}

INSTANCE_PROPERTIES(LineSegment1, "xOffset", "yOffset")

void LineSegment1::draw()
{
    startDraw();
    Pen(graphics()).line({0, 0}, {drawWidth() + xOffset_, drawHeight() + yOffset_});
    endDraw();
}

} // namespace velmora
