#pragma once

#include "core/display/icons/SymmetryIcon.h"

namespace velmora {

/// Two mirror-image right triangles on either side of a dashed axis.
class FlipIcon1 : public SymmetryIcon {
    REFLECTED(FlipIcon1, SymmetryIcon)

public:
    void draw() override;
};

} // namespace velmora
