/*
 * Makes a labelled currency picture into an element that can be placed, copied and saved. The
 * element keeps no currency state of its own: properties are forwarded to the picture it owns,
 * which exists from construction on, so the forwarding needs no null test. Drawing puts the
 * picture beneath whatever other children the element has, and cloning carries the picture's state
 * over separately from the element's.
 */
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"

namespace velmora {

DESCRIBE(Corvano_CurrencyLabelled)
{
    using Self = Corvano_CurrencyLabelled;
    info.property("valueInCents", &Self::valueInCents, &Self::setValueInCents);
    // The picture takes or ignores these two by its own rules, and says why where it should.
    info.computed(
        "currencyLabelType", [](const Self& self) { return Value(self.currencyLabelType()); },
        [](Self& self, const Value& type) { return self.currencyLabelled_->trySet("currencyLabelType", type); });
    info.property("showCurrencyLabel", &Self::showCurrencyLabel, &Self::setShowCurrencyLabel);
    info.property("billWidth", &Self::billWidth, &Self::setBillWidth);
    info.computed(
        "languageQuickSet", [](const Self& self) { return Value(self.languageQuickSet()); },
        [](Self& self, const Value& code) { return self.currencyLabelled_->trySet("languageQuickSet", code); });
    info.property("useEffectiveScaleFactor", &Self::useEffectiveScaleFactor, &Self::setUseEffectiveScaleFactor);
    info.property("actualWidth", &Self::actualWidth);
    info.property("actualHeight", &Self::actualHeight);
    info.property("currencyLabelled", &Self::currencyLabelled);
}

INSTANCE_PROPERTIES(Corvano_CurrencyLabelled, "currencyLabelType", "showCurrencyLabel", "languageQuickSet",
                    "valueInCents", "billWidth", "useEffectiveScaleFactor")

const PropertyNames& Corvano_CurrencyLabelled::propertiesToSave() const
{
    // Shorter than the instance list above: bill width, number format and scale use are not saved,
    // so they have to be supplied again when a saved element is restored.
    static const PropertyNames names =
        Super::propertiesToSave().with({"valueInCents", "showCurrencyLabel", "currencyLabelType"});
    return names;
}

void Corvano_CurrencyLabelled::construct()
{
    Super::construct();
    // A press anywhere on the picture or its plate belongs to the element.
    setMouseChildren(false);
}

void Corvano_CurrencyLabelled::draw()
{
    currencyLabelled_->draw();
    // Index 0 keeps the picture at the back, under the copies that makeMultipleCopies in the
    // workspace hangs on the element.
    addChildAt(currencyLabelled_, 0);
}

Ref<StyledSprite> Corvano_CurrencyLabelled::makeClone(const Ref<DisplayObjectContainer>& parent, const Bag& bag,
                                                      bool doDraw, Align align, VAlign vAlign, bool adjustScale)
{
    const auto copy = as<Corvano_CurrencyLabelled>(
        Super::makeClone(parent, bag.with({{"buttonMode", true}}), doDraw, align, vAlign, adjustScale));
    // The clone has its own picture, so its state is copied from this one; the label is adjusted
    // afterwards because it has to fit the copied state.
    copy->currencyLabelled_->setProps(currencyLabelled_->getInitObj());
    copy->adjustLabel();
    return copy;
}

} // namespace velmora
