/*
 * Draws two arrows by tracing both shared icon figures within one startDraw and endDraw pair.
 */
#include "core/display/icons/ResetIcon1.h"

#include "core/display/icons/IconFigures.h"

namespace velmora {

DESCRIBE(ResetIcon1) {}

void ResetIcon1::draw()
{
    startDraw();
    iconFigures::traceUpperArrow(*this);
    iconFigures::traceLowerArrow(*this);
    endDraw();
}

} // namespace velmora
