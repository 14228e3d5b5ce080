/*
 * Strokes a horizontal shaft with an open head at each end, fitted to the current draw size.
 */
#include "core/display/icons/ResizeHorizontalIcon1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {

DESCRIBE(ResizeHorizontalIcon1)
{
    info.field("arrowWidth", &ResizeHorizontalIcon1::arrowWidth_);
    info.property("arrowHeight", &ResizeHorizontalIcon1::arrowHeight);
}

void ResizeHorizontalIcon1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(1);
}

INSTANCE_PROPERTIES(ResizeHorizontalIcon1, "arrowWidth")

void ResizeHorizontalIcon1::draw()
{
    // Stored as well as used, so the getter reports NaN until the first draw.
    arrowHeight_ = drawHeight() / 2;
    const Point left{0, arrowHeight_};
    const Point right{drawWidth(), arrowHeight_};

    startDraw();
    const Pen pen(graphics());
    pen.line(left, right);
    // Each pass adds one barb to both heads, first upper, then lower. At width 40 and arrowWidth_
    // 10 they end at x 30 and 10.
    for (const double edge : {0.0, drawHeight()}) {
        pen.line(right, {right.x - arrowWidth_, edge});
        pen.line(left, {arrowWidth_, edge});
    }
    endDraw();
}

} // namespace velmora
