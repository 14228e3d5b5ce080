/*
 * Traces a palette outline on a 200-unit design grid and adds the thumb hole and the paint as
 * circle children. One pen scales the outline and also maps the circles' positions, which keeps
 * the two aligned. The circles are replaced at each draw.
 */
#include "core/display/icons/PaintersPalette1.h"

#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {
namespace {

constexpr double DESIGN_SIZE = 200;
constexpr Point HOLE_CORNER{25, 120};
constexpr double HOLE_RADIUS = 15;
constexpr double DOT_RADIUS = 20;

/// One dot of paint on the palette.
struct PaintDot {
    Point corner;
    Colour colour;
};

constexpr PaintDot PAINT_DOTS[] = {{{75, 20}, kyColour::RED},
                                   {{120, 50}, kyColour::YELLOW},
                                   {{130, 105}, kyColour::BLUE},
                                   {{80, 140}, kyColour::GREEN}};

} // namespace

DESCRIBE(PaintersPalette1)
{
    info.field("thumbColour", &PaintersPalette1::thumbColour_);
}

void PaintersPalette1::draw()
{
    // The axes scale separately, so the outline stretches with the box.
    const Point scale = Point{drawWidth(), drawHeight()} / DESIGN_SIZE;
    const Pen pen(graphics(), scale);
    startDraw();
    // Four numbers give an end point followed by the control point of the curve leading to it. The
    // last curve returns to the start.
    pen.path({{50, 105},
              {80, 75, 100, 125},
              {85, 11, 40, 25},
              {140, 25, 110, -5},
              {170, 165, 230, 105},
              {40, 185, 100, 215},
              {10, 115, -10, 145},
              {50, 105, 35, 90}});
    endDraw();

    // Radii follow the width only, so the spots stay round: at 400 by 200 the red one is placed at
    // 150, 20 with radius 40.
    const auto disc = [&](Point corner, double radius, Colour colour) {
        return Bag{
            {"x", pen.map(corner).x}, {"y", pen.map(corner).y}, {"radius", radius * scale.x}, {"fillColour", colour}};
    };
    parts_.removeAll();
    // A disc laid on the palette rather than a gap, so it looks like a hole only if its colour
    // matches the background.
    parts_.add<Circle1>(this,
                        disc(HOLE_CORNER, HOLE_RADIUS, thumbColour_)
                            .with({{"outlineThickness", outlineThickness()}, {"outlineColour", outlineColour()}}));
    for (const PaintDot& dot : PAINT_DOTS)
        parts_.add<Circle1>(this, disc(dot.corner, DOT_RADIUS, dot.colour));
}

} // namespace velmora
