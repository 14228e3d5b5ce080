#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A plain box that counts its drawings.
class Block : public DrawPrimitive1 {
    REFLECTED(Block, DrawPrimitive1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    int drawings = 0;
    List marks{1, 2};
    Weak<Sprite1> partner;
};

} // namespace velmora
