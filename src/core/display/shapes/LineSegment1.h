#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A line from the origin to the far corner of the nominal box; the offsets move its end.
class LineSegment1 : public DrawPrimitive1 {
    REFLECTED(LineSegment1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    double xOffset() const { return xOffset_; }
    void setXOffset(double value) { xOffset_ = value; }
    double yOffset() const { return yOffset_; }
    void setYOffset(double value) { yOffset_ = value; }

private:
    double xOffset_ = 0;
    double yOffset_ = 0;
};

} // namespace velmora
