#pragma once

#include "platform/geom/PixelBox.h"

namespace velmora {

/// The area to repaint, as a few boxes that do not overlap. It may cover more than was added, never less.
class DamageRegion {
public:
    void add(PixelBox box);
    const std::vector<PixelBox>& boxes() const { return boxes_; }

private:
    std::vector<PixelBox> boxes_;
};

} // namespace velmora
