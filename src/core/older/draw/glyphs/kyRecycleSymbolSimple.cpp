#include "core/older/draw/glyphs/kyRecycleSymbolSimple.h"

#include "core/display/icons/RecycleSymbol.h"
#include "core/display/shapes/Pen.h"

namespace velmora::older {

void kyRecycleSymbolSimple::draw(Graphics& graphics, const double& size, const GlyphStyle&)
{
    // The one size scales both axes, so the symbol keeps its proportions; the core's function
    // traces the outline.
    traceRecycleSymbol(Pen(graphics, {size, size}));
}

} // namespace velmora::older
