#include "apps/tools/pavito/selection/Pavito_MultiSelectCopyButton1.h"

namespace velmora {

namespace {

/// One cell less than the kit keeps between a selection and its copy, so that they touch.
constexpr double ABUTTING_SPACING = -1;

} // namespace

DESCRIBE(Pavito_MultiSelectCopyButton1) {}

void Pavito_MultiSelectCopyButton1::construct()
{
    Super::construct();
    setExtraWidthGridSpacing(ABUTTING_SPACING);
    setExtraHeightGridSpacing(static_cast<int>(ABUTTING_SPACING));
}

} // namespace velmora
