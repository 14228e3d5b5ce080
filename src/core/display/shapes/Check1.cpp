/*
 * Strokes an open path of two lines, from the left edge down to the bottom edge and then up to the
 * top right corner. Unset offsets are worked out afresh at each draw, so they follow the current
 * size.
 */
#include "core/display/shapes/Check1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {
namespace {

constexpr double DEFAULT_START_SHARE = 0.583;

} // namespace

DESCRIBE(Check1)
{
    info.field("offsetX", &Check1::offsetX_);
    info.field("offsetY", &Check1::offsetY_);
}

void Check1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(2);
}

INSTANCE_PROPERTIES(Check1, "offsetX", "offsetY")

void Check1::draw()
{
    // NaN marks an offset as unset, which leaves zero usable as a real position. With a width of
    // 90, an unset offsetX_ puts the foot at 30.
    const double footX = isnan(offsetX_) ? drawWidth() / 3 : offsetX_;
    const double startY = isnan(offsetY_) ? DEFAULT_START_SHARE * drawHeight() : offsetY_;
    startDraw();
    Pen(graphics()).path({{0, startY}, {footX, drawHeight()}, {drawWidth(), 0}});
    endDraw();
}

} // namespace velmora
