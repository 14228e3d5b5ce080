/*
 * Fits text to its box through `fit_` and then places the field again, with warnings where the fit
 * is in doubt.
 */
#include "core/older/text/TextFieldFitted1.h"

namespace velmora::older {

DESCRIBE(TextFieldFitted1)
{
    describeFit(info);
}

INSTANCE_PROPERTIES(TextFieldFitted1, "maximumFontSize", "minimumFontSize")

void TextFieldFitted1::setProps(const Bag& initObj, bool doDraw, Align align, VAlign vAlign)
{
    // A missing "autoSize" counts as `None` and gives no warning. Any other setting is reported
    // but still passed on unchanged.
    if (initObj["autoSize"].to(AutoSize::None) != AutoSize::None)
        warn("a fitted text field should not size itself: ", initObj["autoSize"]);
    Super::setProps(initObj, doDraw, align, vAlign);
}

void TextFieldFitted1::fitAndPlace()
{
    // A true result means the size limit stopped the fit. Placing comes second because the fit may
    // have changed the box.
    if (fit_.fit(*this, {}))
        warn("a fitted text field is held at its size limit: ", text());
    placeAgain();
}

} // namespace velmora::older
