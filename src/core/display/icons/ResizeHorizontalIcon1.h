#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// An open double-headed horizontal arrow.
class ResizeHorizontalIcon1 : public DrawPrimitive1 {
    REFLECTED(ResizeHorizontalIcon1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    double arrowWidth() const { return arrowWidth_; }
    void setArrowWidth(double value) { arrowWidth_ = value; }
    /// Half the height as last drawn.
    double arrowHeight() const { return arrowHeight_; }

private:
    double arrowWidth_ = 10;
    double arrowHeight_ = NaN;
};

} // namespace velmora
