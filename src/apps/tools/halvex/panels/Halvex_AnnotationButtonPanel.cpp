/*
 * Switches on the image button after the base panel has been constructed.
 */
#include "apps/tools/halvex/panels/Halvex_AnnotationButtonPanel.h"

namespace velmora {

DESCRIBE(Halvex_AnnotationButtonPanel) {}

void Halvex_AnnotationButtonPanel::construct()
{
    Super::construct();
    setIncludeImageButton(true);
}

} // namespace velmora
