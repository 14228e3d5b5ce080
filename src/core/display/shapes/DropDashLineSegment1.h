#pragma once

#include "core/display/shapes/LineSegment1.h"

namespace velmora {

/// A dashed line whose dashes and gaps shrink until whole pairs fill it.
class DropDashLineSegment1 : public LineSegment1 {
    REFLECTED(DropDashLineSegment1, LineSegment1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    /// Also drives `spaceSize` until that is written.
    double dashSize() const { return dashSize_; }
    void setDashSize(double value);
    double spaceSize() const { return spaceSize_; }
    void setSpaceSize(double value);

private:
    double dashSize_ = 5;
    double spaceSize_ = 5;
    bool spaceSizeWritten_ = false;
};

} // namespace velmora
