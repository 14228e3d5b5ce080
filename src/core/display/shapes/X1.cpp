/*
 * Draws both diagonals, given as fractions of the box size, without a fill.
 */
#include "core/display/shapes/X1.h"

#include "core/display/shapes/Pen.h"

namespace velmora {

DESCRIBE(X1) {}

void X1::construct()
{
    // Runs first, so that the settings below have the last word.
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(2);
}

void X1::draw()
{
    startDraw();
    const Pen pen(graphics(), {drawWidth(), drawHeight()});
    pen.line({0, 0}, {1, 1});
    pen.line({0, 1}, {1, 0});
    endDraw();
}

} // namespace velmora
