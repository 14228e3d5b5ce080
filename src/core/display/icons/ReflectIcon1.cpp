/*
 * Shows a reflection either as a pair of triangles or as a curved arrow, with the axis drawn last.
 * The triangles are made in every case, since the arrow version still relies on their extent. The
 * arrow is a curve in a child sprite plus two line segments for its head.
 */
#include "core/display/icons/ReflectIcon1.h"

#include "core/display/shapes/LineSegment1.h"
#include "core/display/shapes/Pen.h"
#include "core/utils/kyColour.h"

namespace velmora {
namespace {

constexpr double HEAD_TURN = 10;

} // namespace

DESCRIBE(ReflectIcon1)
{
    info.field("preferredTriangle", &ReflectIcon1::preferredTriangle_);
}

void ReflectIcon1::draw()
{
    // The arrow choice gets right triangles too.
    drawTriangles(false,
                  preferredTriangle_ == ReflectedFigure::Isosceles ? TriangleKind::Isosceles : TriangleKind::Right);
    if (preferredTriangle_ == ReflectedFigure::Arrow) {
        // Unseen, the triangles still centre the icon on its axis.
        triangleAfter()->setAlpha(0);
        drawArrow();
    }
    drawAxis();
}

void ReflectIcon1::drawArrow()
{
    const auto curve = parts().add<Sprite1>(this);
    curve->graphics().lineStyle(1, kyColour::BLACK, outlineAlpha());
    const Pen pen(curve->graphics(), {drawWidth(), drawHeight()});
    // The control point lies above the box, but the curve itself peaks at 0.2 of the height.
    pen.path({{0.05, 0.6}, {0.95, 0.6, 0.5, -0.2}});

    // Must match the curve's end point above, or the head comes away from it.
    const Point tip = pen.map({0.95, 0.6});
    const double barb = drawHeight() / 4;
    // One barb reaches up and one left, both then turned by HEAD_TURN. At 200 by 100 they start
    // from 190, 60 and are 25 long.
    for (const Point reach : {Point{0, -barb}, Point{-barb, 0}}) {
        parts().add<LineSegment1>(this, {{"x", tip.x},
                                         {"y", tip.y},
                                         {"rotation", HEAD_TURN},
                                         {"drawWidth", reach.x},
                                         {"drawHeight", reach.y},
                                         {"lineStyleArrayInit", lineStyleArrayInit()}});
    }

    // Keeps the curve bulging up or to the left, whichever way the arrow points.
    if (std::abs(rotation()) == 180 || rotation() == 90)
        setScaleY(-1);
}

} // namespace velmora
