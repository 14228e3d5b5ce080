#pragma once

#include "core/display/StyledSpriteOf.h"
#include "core/older/draw/DisplayObject1.h"

namespace velmora::older {

/// The base of the older library's drawables. Its debug text names the class in its printed form.
class Sprite1 : public StyledSpriteOf<Sprite1, DisplayObject1> {
    REFLECTED(Sprite1, StyledSprite)

public:
    std::string toString() const override { return creationText(classInfo().toString()); }
    /// Makes the object one pointer target with a hand cursor, and lets the pointer through all its ancestors.
    void enforceMouseEnabling();

protected:
    void applyLineStyle(const Bag& bag) override;
};

} // namespace velmora::older
