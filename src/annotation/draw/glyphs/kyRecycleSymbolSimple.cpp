/*
 * Draws the symbol as three separate polygons, whose corners are fractions of a square with the
 * side `size`. The style is not used.
 */
#include "annotation/draw/glyphs/kyRecycleSymbolSimple.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {

void kyRecycleSymbolSimple::draw(Graphics& graphics, const double& size, const GlyphStyle&)
{
    const Pen pen(graphics, {size, size});
    // An entry of four numbers rounds a corner: the bend ends at the first pair and is pulled
    // towards the second. The outline runs from (0.51, 0.165) to (0.58, 0) and back, which shows a
    // fold and encloses nothing, so the repeated point is needed.
    pen.polygon({{0.18, 0.27},
                 {0.33, 0},
                 {0.63, 0},
                 {0.7, 0.05, 0.68, 0},
                 {0.75, 0.15},
                 {0.83, 0.11},
                 {0.72, 0.31},
                 {0.5, 0.3},
                 {0.56, 0.27},
                 {0.51, 0.165},
                 {0.58, 0},
                 {0.51, 0.165},
                 {0.38, 0.38}});
    // The fold here is the edge at 0.63, which runs on to 0.915 and returns to 0.76.
    pen.polygon({{0.63, 0.41},
                 {0.83, 0.3},
                 {0.95, 0.52},
                 {0.95, 0.58, 0.97, 0.55},
                 {0.8, 0.83},
                 {0.76, 0.85, 0.78, 0.86},
                 {0.645, 0.855},
                 {0.645, 0.95},
                 {0.52, 0.74},
                 {0.645, 0.555},
                 {0.645, 0.63},
                 {0.915, 0.63},
                 {0.76, 0.63}});
    pen.polygon({{0.48, 0.83},
                 {0.25, 0.83},
                 {0.18, 0.81, 0.205, 0.82},
                 {0.04, 0.56},
                 {0.04, 0.51, 0.02, 0.535},
                 {0.11, 0.405},
                 {0.03, 0.36},
                 {0.26, 0.36},
                 {0.36, 0.56},
                 {0.3, 0.515},
                 {0.15, 0.75},
                 {0.235, 0.63},
                 {0.48, 0.63}});
}

} // namespace velmora::older
