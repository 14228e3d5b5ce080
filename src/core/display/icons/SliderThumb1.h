#pragma once

#include "core/display/shapes/Triangle1.h"

namespace velmora {

/// The pointer of a slider: a rectangle with a triangular point, or a disc.
class SliderThumb1 : public Triangle1 {
    REFLECTED(SliderThumb1, Triangle1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    bool circleThumb() const { return circleThumb_; }
    void setCircleThumb(bool value) { circleThumb_ = value; }

private:
    void drawPointer();

    bool circleThumb_ = false;
};

} // namespace velmora
