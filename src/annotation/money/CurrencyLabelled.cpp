/*
 * Draws the money and fits a label to it. A full draw sets the label up, fits it and then applies
 * its visibility, while a new label type only fits it again and a new visibility only switches the
 * plate.
 */
#include "annotation/money/CurrencyLabelled.h"

#include "core/older/util/kyColour.h"

namespace velmora::older {
namespace {

constexpr Point LABEL_OVERHANG = {4, 4};

} // namespace

DESCRIBE(CurrencyLabelled)
{
    describeLabel(info);
}

INSTANCE_PROPERTIES(CurrencyLabelled, "currencyLabelType", "showCurrencyLabel")

void CurrencyLabelled::draw()
{
    Super::draw();
    // The label comes after the picture, because its plate is measured from the width and height
    // of what was drawn.
    setupLabel();
    adjustLabel();
    textBackground()->setVisible(showCurrencyLabel_);
}

void CurrencyLabelled::adjustLabel()
{
    // Declared before the plate, so that it is in force while the size is read and until the label
    // is laid out.
    const Unturned unturned(*this);
    const LabelPlate plate(*this, valueInCents(), {width(), height()});
    currencyLabel()->setBorder(false);
    currencyLabel()->setTextColor(kyColour::QUORLBLUE);
    CurrencyFormatter1 ungrouped(LanguageQuickSet::N);
    layOutLabel(plate, plate.size(false), LABEL_OVERHANG,
                ungrouped.formatCurrency(valueInCents(), false, currencyLabelType_));
}

void CurrencyLabelled::setShowCurrencyLabel(bool show)
{
    showCurrencyLabel_ = show;
    textBackground()->setVisible(show);
}

void CurrencyLabelled::setCurrencyLabelType(CurrencyLabelType type)
{
    currencyLabelType_ = type;
    adjustLabel();
}

} // namespace velmora::older
