/*
 * Scales a fixed list of points around the centre. Outer and inner points alternate, so a spike
 * takes two entries, and adding or removing one means changing a pair.
 */
#include "core/older/draw/glyphs/kyStarburstSimple.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {
namespace {

// The size that the points are laid out for: at size 100 the unit is 0.25, and the first spike
// lies 24.75 right of the centre and 45.25 above it.
constexpr double DESIGN_SIZE = 400;

} // namespace

void kyStarburstSimple::draw(Graphics& graphics, const StarburstGeometry& shape, const GlyphStyle&)
{
    const double unit = shape.size / DESIGN_SIZE;
    Pen(graphics, {unit, unit}, {shape.x, shape.y}).polygon({{99, -181},  {82, -82},  {173, -101},  {90, -40},
                                                             {182, -29},  {105, 14},  {155, 64},    {73, 51},
                                                             {126, 150},  {20, 79},   {-60, 173},   {-17, 56},
                                                             {-150, 118}, {-61, 25},  {-193, 8},    {-74, -16},
                                                             {-147, -65}, {-60, -59}, {-123, -155}, {-14, -89},
                                                             {-2, -157},  {11, -89}});
}

} // namespace velmora::older
