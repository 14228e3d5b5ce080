#pragma once

#include "core/display/StyledSprite.h"

namespace velmora {

/// Either library's `Sprite1`, which `Self` is, on that library's `DisplayObject1`, which `Library` is: its property
/// list begins with that library's display properties, and it is aligned by that library's `place`.
template <class Self, class Library>
class StyledSpriteOf : public StyledSprite {
public:
    const PropertyNames& instanceProperties() const override
    {
        static const PropertyNames names = withStyleNames(Library::instanceProperties());
        return names;
    }

    /// A new object of the same class that looks like this one, with the bag applied over it:
    /// `tile->clone<Tile>(layer)`. With `adjustScale` it appears as large in its parent as this one does here.
    /// Subclasses override `makeClone`.
    template <class T = Self>
    Ref<T> clone(const Ref<DisplayObjectContainer>& parent, const Bag& bag = {}, bool doDraw = true,
                 Align align = Align::None, VAlign vAlign = VAlign::None, bool adjustScale = false)
    {
        return as<T>(makeClone(parent, bag, doDraw, align, vAlign, adjustScale));
    }

protected:
    void alignInParent(Align align, VAlign vAlign) override { Library::place(this, align, vAlign); }
};

} // namespace velmora
