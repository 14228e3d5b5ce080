/*
 * Draws the shared upper arrow figure alone, between startDraw and endDraw.
 */
#include "core/display/icons/UndoIcon1.h"

#include "core/display/icons/IconFigures.h"

namespace velmora {

DESCRIBE(UndoIcon1) {}

void UndoIcon1::draw()
{
    startDraw();
    iconFigures::traceUpperArrow(*this);
    endDraw();
}

} // namespace velmora
