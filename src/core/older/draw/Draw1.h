#pragma once

#include "core/display/Drawn.h"
#include "core/older/draw/Sprite1.h"

namespace velmora::older {

/// An older drawable that rebuilds its whole picture from its properties.
class Draw1 : public Drawn<Sprite1> {
    REFLECTED(Draw1, Sprite1)

public:
    /// Assigns the bag; when asked to draw, it draws and then aligns the object in its parent.
    void setProps(const Bag& bag = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;
};

} // namespace velmora::older
