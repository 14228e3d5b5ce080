#pragma once

#include "platform/display/DrawingStyles.h"

namespace velmora {

class Graphics;

/// An outline, as the arguments of the pen's line style call: `LineStyleArray{2, 0xFF0000}`.
struct LineStyleArray : LineStyle {
    static LineStyleArray create(const Bag& bag = {});
    void setProps(const Bag& bag = {});
    void applyTo(Graphics& pen) const;
};

} // namespace velmora
