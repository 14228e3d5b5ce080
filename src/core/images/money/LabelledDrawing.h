#pragma once

#include "core/display/StyledSprite.h"
#include "core/images/money/LabelPlate.h"
#include "core/images/money/LabelledMoney.h"

namespace velmora {

/// What the labelled currencies of both libraries share: a label of class `Field` on a plate of class `Plate`.
template <class Base, class Plate, class Field>
class LabelledDrawing : public Base, public LabelledMoney {
public:
    bool showCurrencyLabel() const { return showCurrencyLabel_; }
    CurrencyLabelType currencyLabelType() const { return currencyLabelType_; }
    const Ref<Field>& currencyLabel() const { return currencyLabel_; }
    const Ref<Plate>& textBackground() const { return textBackground_; }
    std::string currencyLabelText() const { return currencyLabel_->text(); }
    /// Lasts only until the label is next laid out.
    void setCurrencyLabelText(const std::string& text)
    {
        currencyLabel_->setText(text);
        adjustLabel();
    }

    /// Puts the label on the plate and the plate, in the value's colour, on top.
    void setupLabel()
    {
        textBackground_->addChild(currencyLabel_);
        this->addChild(textBackground_);
        textBackground_->setFillColour(LabelPlate::colour(this->valueInCents()));
        textBackground_->setOutlineColour(textBackground_->fillColour());
    }

protected:
    template <class Info>
    static void describeLabel(Info& info)
    {
        using Self = LabelledDrawing;
        info.property("showCurrencyLabel", &Self::showCurrencyLabel, &LabelledMoney::setShowCurrencyLabel);
        info.computed(
            "currencyLabelType", [](const auto& self) { return Value(self.currencyLabelType()); },
            [](auto& self, const Value& value) {
                if (const std::optional<CurrencyLabelType> type = Self::labelTypeNamed(value))
                    self.setCurrencyLabelType(*type);
                else
                    static_cast<Self&>(self).takeUnknownLabelType();
                return true;
            });
        info.property("currencyLabelText", &Self::currencyLabelText, &Self::setCurrencyLabelText);
    }

    Ref<StyledSprite> makeClone(const Ref<DisplayObjectContainer>& parent, const Bag& bag, bool doDraw, Align align,
                                VAlign vAlign, bool adjustScale) override
    {
        const Ref<StyledSprite> copy =
            Base::makeClone(parent, bag.with({{"buttonMode", true}}), doDraw, align, vAlign, adjustScale);
        as<LabelledMoney>(copy)->adjustLabel();
        return copy;
    }

    /// Draws the plate at `size`, fits the text into a box that is larger by `overhang`, and puts the plate in place.
    void layOutLabel(const LabelPlate& plate, Point size, Point overhang, const std::string& text)
    {
        textBackground_->setDrawWidth(size.x);
        textBackground_->setDrawHeight(size.y);
        currencyLabel_->setProps({{"width", size.x + overhang.x}, {"height", size.y + overhang.y}}, false,
                                 Align::Centre, VAlign::Middle);
        currencyLabel_->setText(text);
        textBackground_->draw();
        this->addChild(textBackground_);
        plate.place(*textBackground_);
    }

    static std::optional<CurrencyLabelType> labelTypeNamed(const Value& value)
    {
        return value.isText() ? fromText<CurrencyLabelType>(value.text()) : std::nullopt;
    }

    /// For a word that names no unit style.
    virtual void takeUnknownLabelType() = 0;

    bool showCurrencyLabel_ = true;
    CurrencyLabelType currencyLabelType_ = CurrencyLabelType::Mixed;

private:
    Ref<Field> currencyLabel_ = make<Field>();
    Ref<Plate> textBackground_ = make<Plate>();
};

} // namespace velmora
