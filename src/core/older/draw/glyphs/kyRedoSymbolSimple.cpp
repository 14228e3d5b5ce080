/*
 * Traces the arrow's head first, then the shaft along its inner edge to the tail and back along
 * the outer one.
 */
#include "core/older/draw/glyphs/kyRedoSymbolSimple.h"

#include "core/display/shapes/Pen.h"

namespace velmora::older {
namespace {

// Across, steps count thirtieths of the width; down, they are fractions of the height. At 60 by
// 40, {11, 0.9} is (22, 36).
constexpr double WIDTH_PARTS = 30;

} // namespace

void kyRedoSymbolSimple::draw(Graphics& graphics, const RedoSymbolGeometry& shape, const GlyphStyle&)
{
    Pen(graphics, {shape.width / WIDTH_PARTS, shape.height})
        .path({{30, 0},
               {30, 0.9},
               {11, 0.9},
               {19, 0.6},
               {5, 0.5, 10, 0.25},
               {8, 1, 1, 0.75},
               {1.5, 0.35, -2, 0.95},
               {24, 0.3, 10, -0.3}});
}

} // namespace velmora::older
