#pragma once

#include "annotation/draw/DisplayObject1.h"
#include "core/display/StyledSprite.h"

namespace velmora::older {

/// The base of the older library's drawables.
class Sprite1 : public StyledSprite {
    REFLECTED(Sprite1, StyledSprite)

public:
    const PropertyNames& instanceProperties() const override;

    /// A new object of the same class that looks like this one. Subclasses override `makeClone`.
    template <class T = Sprite1>
    Ref<T> clone(const Ref<DisplayObjectContainer>& parent, const Bag& bag = {}, bool doDraw = true,
                 Align align = Align::None, VAlign vAlign = VAlign::None, bool adjustScale = false)
    {
        return as<T>(makeClone(parent, bag, doDraw, align, vAlign, adjustScale));
    }

    std::string toString() const override { return creationText(classInfo().toString()); }
    /// Makes the object one pointer target with a hand cursor, and lets the pointer through all its ancestors.
    void enforceMouseEnabling();

protected:
    void applyLineStyle(const Bag& bag) override;
    void alignInParent(Align align, VAlign vAlign) override { DisplayObject1::place(this, align, vAlign); }
};

} // namespace velmora::older
