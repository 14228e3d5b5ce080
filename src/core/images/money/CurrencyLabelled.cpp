/*
 * Draws a coin or note, frames it if it is a note, and lays its formatted value on a plate. A draw
 * runs the base drawing first, because the frame and the label are both measured from the actual
 * size it sets. The setters skip an unchanged value and otherwise redo only the label, without a
 * new draw.
 */
#include "core/images/money/CurrencyLabelled.h"

#include "core/utils/kyColour.h"

namespace velmora {
namespace {

constexpr Colour FRAME_COLOUR = 0x666666;
constexpr double FRAME_GAP = 1;
constexpr Point LABEL_OVERHANG = {2, 4};

} // namespace

DESCRIBE(CurrencyLabelled)
{
    describeLabel(info);
    info.computed(
        "languageQuickSet", [](const CurrencyLabelled& self) { return Value(self.languageQuickSet()); },
        [](CurrencyLabelled& self, const Value& value) {
            // Only text that names a known language is taken; anything else is warned about and
            // the language stays, yet the setter still returns true.
            if (const auto code = value.isText() ? fromText<LanguageQuickSet>(value.text()) : std::nullopt)
                self.setLanguageQuickSet(*code);
            else
                warn("bad language value:", value, " ignored");
            return true;
        });
}

INSTANCE_PROPERTIES(CurrencyLabelled, "currencyLabelType", "showCurrencyLabel", "languageQuickSet")

void CurrencyLabelled::construct()
{
    Super::construct();
    currencyLabel()->setTextColor(kyColour::QUORLBLUE);
    hairlineBorderRectangle_->setProps({{"x", -FRAME_GAP},
                                        {"y", -FRAME_GAP},
                                        {"outlineThickness", 0},
                                        {"outlineColour", FRAME_COLOUR},
                                        {"solidFillAlpha", 0}},
                                       false);
}

void CurrencyLabelled::draw()
{
    Super::draw();
    drawFrame();
    showLabel();
}

void CurrencyLabelled::drawFrame()
{
    // Taken off first, so that a drawing changed from a note to a coin loses its frame.
    hairlineBorderRectangle_->removeFromParent();
    if (!isNote(valueInCents()))
        return;
    // One unit of gap on each side: a note 150 wide gets a frame 152 wide, starting at the -1 set
    // in construct.
    hairlineBorderRectangle_->setDrawWidth(actualWidth() + 2 * FRAME_GAP);
    hairlineBorderRectangle_->setDrawHeight(actualHeight() + 2 * FRAME_GAP);
    hairlineBorderRectangle_->draw();
    addChildAt(hairlineBorderRectangle_, 0);
}

void CurrencyLabelled::showLabel()
{
    if (showCurrencyLabel_)
        setupLabel();
    adjustLabel();
}

void CurrencyLabelled::adjustLabel()
{
    textBackground()->removeFromParent();
    if (!showCurrencyLabel_)
        return;

    // std::fmin drops a NaN operand, so width() and height() serve alone until draw has set the
    // actual size.
    const Unturned unturned(*this);
    // The frame does not count; before the first draw there is no picture to go by.
    const LabelPlate plate(*this, valueInCents(),
                           {std::fmin(width(), actualWidth()), std::fmin(height(), actualHeight())});
    moneyNumberFormatter_.setCurrencyLabelType(currencyLabelType_);
    layOutLabel(plate, plate.size(true), LABEL_OVERHANG, moneyNumberFormatter_.formatCurrency(valueInCents()));
}

void CurrencyLabelled::setShowCurrencyLabel(bool show)
{
    if (std::exchange(showCurrencyLabel_, show) != show)
        showLabel();
}

void CurrencyLabelled::setCurrencyLabelType(CurrencyLabelType type)
{
    if (std::exchange(currencyLabelType_, type) != type)
        adjustLabel();
}

void CurrencyLabelled::setLanguageQuickSet(LanguageQuickSet code)
{
    if (code == languageQuickSet())
        return;
    moneyNumberFormatter_.setLanguageQuickSet(code);
    adjustLabel();
}

} // namespace velmora
