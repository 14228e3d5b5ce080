/*
 * Traces the ellipse from its rightmost point as eight quadratic pieces on a unit circle, which
 * the pen scales by half the width and half the height.
 */
#include "core/older/draw/glyphs/kyOvalSimple.h"

#include "core/display/shapes/Pen.h"
#include "core/older/draw/glyphs/QuarterCircle.h"

namespace velmora::older {

void kyOvalSimple::draw(Graphics& graphics, const OvalGeometry& shape, const GlyphStyle&)
{
    constexpr double k = QuarterCircle::MIDDLE;
    constexpr double t = QuarterCircle::CONTROL;
    // Each step gives its end point, then its control point. At width 30, {1, 0} lies 15 right of
    // the centre.
    Pen(graphics, {shape.width / 2, shape.height / 2}, {shape.x, shape.y})
        .path({{1, 0},
               {k, k, 1, t},
               {0, 1, t, 1},
               {-k, k, -t, 1},
               {-1, 0, -1, t},
               {-k, -k, -1, -t},
               {0, -1, -t, -1},
               {k, -k, t, -1},
               {1, 0, 1, -t}});
}

} // namespace velmora::older
