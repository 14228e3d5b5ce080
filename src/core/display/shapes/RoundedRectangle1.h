#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A rectangle with one ellipse for all four corners.
class RoundedRectangle1 : public DrawPrimitive1 {
    REFLECTED(RoundedRectangle1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    /// While both ellipse sizes are unset, a draw works out a width and keeps it.
    double rectEllipseWidth() const { return rectEllipseWidth_; }
    void setRectEllipseWidth(double value) { rectEllipseWidth_ = value; }
    double rectEllipseHeight() const { return rectEllipseHeight_; }
    void setRectEllipseHeight(double value) { rectEllipseHeight_ = value; }

private:
    double rectEllipseWidth_ = NaN;
    double rectEllipseHeight_ = NaN;
};

} // namespace velmora
