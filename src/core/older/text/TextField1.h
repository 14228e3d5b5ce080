#pragma once

#include "core/older/draw/DisplayObject1.h"
#include "core/older/text/TextFormat1.h"
#include "core/text/StandardTextField.h"

namespace velmora::older {

/// The older library's text field. It has no focusing of its own and never aligns itself.
class TextField1 : public StandardTextFieldOf<TextField1, DisplayObject1, TextFormat1> {
    REFLECTED(TextField1, StandardTextField)

public:
    void setProps(const Bag& initObj = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;
    /// Its "defaultTextFormat" is an older `TextFormat1`, the only kind that `setProps` takes.
    Bag getInitObj() const override;

protected:
    Ref<StandardTextFormat> formatToRemember(const Value& value) const override { return value.object<TextFormat1>(); }
    void applyBoldRule(const std::string& font, const Bag& bag) override;
    std::string formatText(const Ref<TextFormat>& format) const override { return format->toString(); }
};

} // namespace velmora::older
