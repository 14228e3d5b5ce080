/*
 * Paints from back to front: the rim, the silver handle with its lugs, the paint up to its level,
 * and last the can's outline. The paint and the outline share `drawWalls`, which leaves the line
 * clear, so the style's line must be set again between them.
 */
#include "core/older/draw/glyphs/kyPaintCanSimple.h"

#include "core/display/shapes/Pen.h"
#include "core/older/util/kyColour.h"

namespace velmora::older {
namespace {

void drawHandle(Graphics& graphics, const PaintCanDesign& can)
{
    const double lug = 0.05 * can.width;
    graphics.beginFill(kyColour::SILVER, can.paintAlpha);
    for (const double left : {-lug, can.width})
        graphics.drawRect(left, 0.15 * can.height, lug, lug);
    Pen(graphics, {can.width, can.height})
        .polygon({{-0.025, 0.15},
                  {0.5, -0.25, 0, -0.25},
                  {1.025, 0.15, 1, -0.25},
                  {1.02, 0.15},
                  {0.5, -0.24, 1, -0.24},
                  {-0.02, 0.15, 0, -0.24}});
}

/// Down one side from the level, round the bottom and up the other; leaves the line clear for the way back.
void drawWalls(Graphics& graphics, const PaintCanDesign& can, double level)
{
    Pen(graphics, {can.width, can.height}).path({{0, level}, {0, 0.97}, {1, 0.97, 0.5, 1.05}, {1, level}});
    graphics.lineStyle(1, kyColour::BLACK, 0);
}

} // namespace

void kyPaintCanSimple::draw(Graphics& graphics, const PaintCanDesign& can, const GlyphStyle& style)
{
    // The rim is centred on y = 0, where the walls begin: a can 200 high has it from -5 to 5.
    graphics.drawEllipse(0, -0.025 * can.height, can.width, 0.05 * can.height);
    drawHandle(graphics, can);

    graphics.beginFill(can.paintColour, can.paintAlpha);
    drawWalls(graphics, can, can.fillLevel);
    // The control point lies 0.03 of the height below the level, so the surface's edge bows down
    // by half of that.
    graphics.curveTo(0.5 * can.width, (can.fillLevel + 0.03) * can.height, 0, can.fillLevel * can.height);
    graphics.endFill();

    graphics.lineStyle(style.lineStyleArray);
    // Level 0 strokes the walls at full height; the line back is clear, so no edge crosses the
    // rim.
    drawWalls(graphics, can, 0);
    graphics.lineTo(0, 0);
}

} // namespace velmora::older
