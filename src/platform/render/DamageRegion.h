#pragma once

#include "platform/geom/PixelBox.h"

namespace velmora {

/// The area to repaint, as a few boxes. Two boxes overlap only where painting the box round both would cost more,
/// as with the strips that a growing rectangle's edges move through. It may cover more than was added, never less.
class DamageRegion {
public:
    void add(PixelBox box);
    const std::vector<PixelBox>& boxes() const { return boxes_; }

private:
    std::vector<PixelBox> boxes_;
};

} // namespace velmora
