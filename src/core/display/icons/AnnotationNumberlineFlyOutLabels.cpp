/*
 * Clears and redraws a number line; the flag reaches only the line and ticks, and labels follow
 * either way.
 */
#include "core/display/icons/AnnotationNumberlineFlyOutLabels.h"

namespace velmora {

DESCRIBE(AnnotationNumberlineFlyOutLabels)
{
    info.field("showNumLine", &AnnotationNumberlineFlyOutLabels::showNumLine_);
}

void AnnotationNumberlineFlyOutLabels::draw()
{
    graphics().clear();
    drawLineAndTicks(showNumLine_);
    drawNumberLabels();
}

} // namespace velmora
