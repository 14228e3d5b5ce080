/*
 * Draws a dashed line by dividing its span into equal dash-and-gap pairs and stroking the dash of
 * each. The sizes set the proportion of dash to gap and an upper limit for the pair.
 */
#include "core/display/shapes/DropDashLineSegment1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {

DESCRIBE(DropDashLineSegment1)
{
    info.property("dashSize", &DropDashLineSegment1::dashSize, &DropDashLineSegment1::setDashSize);
    info.property("spaceSize", &DropDashLineSegment1::spaceSize, &DropDashLineSegment1::setSpaceSize);
}

INSTANCE_PROPERTIES(DropDashLineSegment1, "dashSize", "spaceSize")

void DropDashLineSegment1::draw()
{
    const Point span{drawWidth(), drawHeight()};
    const Point shift{xOffset(), yOffset()};
    const double period = dashSize_ + spaceSize_;
    // Rounding up makes pairs shrink to fit: a length of 95 with 5 + 5 gives 10 pairs of 9.5, each
    // with a dash of 4.75. The minimum of 1 keeps a line of no length from dividing by zero below.
    const int divisions = toInt(max(1, std::ceil(span.length() / period)));

    startDraw();
    Point start;
    for (int i = 0; i < divisions; ++i) {
        Pen(graphics()).line(start, span * (i + dashSize_ / period) / divisions + shift);
        start = span * (i + 1) / divisions + shift;
    }
    endDraw();
    setCacheAsBitmap(true);
}

void DropDashLineSegment1::setDashSize(double value)
{
    dashSize_ = max(1, value);
    // The lower limit of 1 keeps the period above zero, since draw divides by it.
    if (!spaceSizeWritten_)
        spaceSize_ = dashSize_;
}

void DropDashLineSegment1::setSpaceSize(double value)
{
    spaceSize_ = max(1, value);
    // Nothing resets this flag, so later changes of dashSize leave the gap alone.
    spaceSizeWritten_ = true;
}

} // namespace velmora
