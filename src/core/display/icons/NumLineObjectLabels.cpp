/*
 * Draws a number line with ticks and digits, and above it an arrow or a plain bar with its own
 * label. The base class supplies the design grid, the line and the glyphs, so everything here is
 * placed in grid units. Strokes go to the icon's own graphics while the arrowhead is a child,
 * hence a redraw has to clear both.
 */
#include "core/display/icons/NumLineObjectLabels.h"

#include "core/display/shapes/Pen.h"
#include "core/display/shapes/Triangle1.h"

namespace velmora {

DESCRIBE(NumLineObjectLabels)
{
    info.field("showObjectLabels", &NumLineObjectLabels::showObjectLabels_);
}

void NumLineObjectLabels::draw()
{
    graphics().clear();
    parts_.removeAll();
    drawLineAndTicks(true);
    drawObjectArrow();
    drawNumberLabels();
    drawObjectLabel();
}

void NumLineObjectLabels::drawObjectArrow()
{
    const Pen pen = thinPen(objectColour(), true);
    pen.line({4, 8}, {16, 8});
    // Without the vector style, end bars above the first and last ticks take the place of an
    // arrowhead.
    if (!useVector()) {
        pen.line({4, 6}, {4, 10});
        pen.line({16, 6}, {16, 10});
        return;
    }
    // The head spans 14 to 16 across and 6 to 10 down, so its tip meets the end of the shaft at
    // 16, 8.
    parts_.add<Triangle1>(this, {{"triangleDirection", ShapeDirection::Right},
                                 {"x", 14 * unit()},
                                 {"y", 6 * unit()},
                                 {"drawWidth", 2 * unit()},
                                 {"drawHeight", 4 * unit()},
                                 {"fillColour", objectColour()},
                                 {"outlineColour", objectColour()},
                                 {"outlineThickness", outlineThinness()}});
}

void NumLineObjectLabels::drawObjectLabel()
{
    // A lone digit is centred on 10, the middle of the arrow. With a plus the 1 moves to 12 and
    // the sign is centred on 7.
    if (useOnlyOnesAndTwo() && showObjectPlusSign()) {
        drawGlyph(Glyph::One, {10, -1}, objectColour(), showObjectLabels_);
        drawGlyph(Glyph::Plus, {7, 0}, objectColour(), showObjectLabels_);
    } else {
        drawGlyph(useOnlyOnesAndTwo() ? Glyph::One : Glyph::Two, {8, -1}, objectColour(), showObjectLabels_);
    }
}

} // namespace velmora
