#pragma once

#include "core/images/money/MoneyCashDrawer.h"

namespace velmora {

class Corvano;

/// The live cash drawer: at every draw it takes the bill width from the currency settings and puts one currency
/// element of each value on show into that value's slot, each an endless source of copies. A note's copy lies across
/// again as its drag begins.
class Corvano_CashDrawer : public MoneyCashDrawer {
    REFLECTED(Corvano_CashDrawer, MoneyCashDrawer)

public:
    Ref<Corvano> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Corvano>& root) { toolTarget_ = root; }

    void draw() override;

protected:
    Ref<StyledSprite> makeCurrency(const Ref<DisplayObjectContainer>& parent, const Bag& bag, Align align,
                                   VAlign vAlign) override;
    void straighten(DisplayObject& copy) override;

private:
    Weak<Corvano> toolTarget_;
};

} // namespace velmora
