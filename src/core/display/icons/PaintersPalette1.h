#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/icons/IconParts.h"

namespace velmora {

/// A painter's palette with a thumb hole and four dots of paint.
class PaintersPalette1 : public DrawPrimitive1 {
    REFLECTED(PaintersPalette1, DrawPrimitive1)

public:
    void draw() override;

    Colour thumbColour() const { return thumbColour_; }
    void setThumbColour(Colour value) { thumbColour_ = value; }

private:
    Colour thumbColour_ = 0xFFFFFF;
    IconParts parts_;
};

} // namespace velmora
