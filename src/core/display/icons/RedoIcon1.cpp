/*
 * Draws the shared mirrored arrow as a single shape in the icon's own style.
 */
#include "core/display/icons/RedoIcon1.h"

#include "core/display/icons/IconFigures.h"

namespace velmora {

DESCRIBE(RedoIcon1) {}

void RedoIcon1::draw()
{
    startDraw();
    iconFigures::traceMirroredLowerArrow(*this);
    endDraw();
}

} // namespace velmora
