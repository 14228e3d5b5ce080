#pragma once

#include "core/ui/sizing/thumbs/ThumbCircular1.h"

namespace velmora {

/// The knob of a rotation wheel, and the round button that rotates.
class ThumbRotating1 : public ThumbCircular1 {
    REFLECTED(ThumbRotating1, ThumbCircular1)

public:
    void draw() override;

    bool useStartArrow() const { return useStartArrow_; }
    void setUseStartArrow(bool use) { useStartArrow_ = use; }

private:
    bool useStartArrow_ = true;
};

} // namespace velmora
