#pragma once

#include "core/older/text/TextField1.h"
#include "core/text/FittedText.h"

namespace velmora::older {

/// The older library's fitted text field; every fit may close both sides of the box.
class TextFieldFitted1 : public FittedText<TextField1> {
    REFLECTED(TextFieldFitted1, FittedText<TextField1>)

public:
    const PropertyNames& instanceProperties() const override;
    void setProps(const Bag& initObj = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;

protected:
    void fitAndPlace() override;
    const Class* recreatedClass() const override { return classOf<TextFieldFitted1>(); }
};

} // namespace velmora::older
