#pragma once

#include "core/older/draw/DrawPrimitive.h"
#include "core/older/util/kyColour.h"

namespace velmora::older {

/// A horseshoe magnet around the object's origin, its legs pointing down.
class Magnet1 : public DrawPrimitive {
    REFLECTED(Magnet1, DrawPrimitive)

public:
    void draw() override;

private:
    Colour leftTipColour_ = kyColour::RED;
    Colour rightTipColour_ = kyColour::WHITE;
};

} // namespace velmora::older
