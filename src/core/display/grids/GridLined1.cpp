/*
 * Draws the grid as full lines across and down, once the base class has fixed the effective size.
 * Both loops include the last index, since n cells need n + 1 lines.
 */
#include "core/display/grids/GridLined1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {

DESCRIBE(GridLined1) {}

void GridLined1::construct()
{
    Super::construct();
    setLineStyleArrayInit({{"caps", "none"}});
}

void GridLined1::draw()
{
    Super::draw();
    startDraw();
    // Cells of size 0 would give an endless count of lines.
    if (hasDrawableCells())
        drawLines();
    endDraw();
}

void GridLined1::drawLines()
{
    const double inset = toInt(outlineThickness());
    const Pen pen(graphics());
    for (int row = 0; row <= maxGridY(); ++row) {
        const double lineY = yOffset() + row * cellHeight();
        pen.line({xOffset(), lineY}, {effectiveWidth() - inset, lineY});
    }
    for (int column = 0; column <= maxGridX(); ++column) {
        const double lineX = xOffset() + column * cellWidth();
        pen.line({lineX, yOffset()}, {lineX, effectiveHeight() - inset});
    }
}

} // namespace velmora
