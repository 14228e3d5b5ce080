/*
 * Runs the fit and then aligns the field again; a side may close around the text only when
 * resetting is on, and the width only if it is not fixed.
 */
#include "core/text/TextFieldFitted1.h"

namespace velmora {

DESCRIBE(TextFieldFitted1)
{
    describeFit(info);
    info.field("resetDimensionsOnFit", &TextFieldFitted1::resetDimensionsOnFit_);
    info.field("fixedWidth", &TextFieldFitted1::fixedWidth_);
}

INSTANCE_PROPERTIES(TextFieldFitted1, "maximumFontSize", "minimumFontSize", "resetDimensionsOnFit", "fixedWidth")

void TextFieldFitted1::refit()
{
    // Forces resetting for this one fit and puts the caller's setting back afterwards.
    const bool wasResetting = std::exchange(resetDimensionsOnFit_, true);
    fitAndPlace();
    resetDimensionsOnFit_ = wasResetting;
    setScrollH(0);
}

void TextFieldFitted1::fitAndPlace()
{
    fit_.fit(*this, {.width = resetDimensionsOnFit_ && !fixedWidth_, .height = resetDimensionsOnFit_});
    placeAgain();
}

} // namespace velmora
