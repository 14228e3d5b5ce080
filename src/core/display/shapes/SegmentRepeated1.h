/*
 * Holds the settings from which each draw works out a row of ticks; the ticks themselves are not
 * stored.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/shapes/ShapeOrientation.h"

namespace velmora {

/// A row of evenly spaced ticks across the nominal box.
class SegmentRepeated1 : public DrawPrimitive1 {
    REFLECTED(SegmentRepeated1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    ShapeOrientation orientation() const { return orientation_; }
    void setOrientation(ShapeOrientation value) { orientation_ = value; }
    double separation() const { return separation_; }
    void setSeparation(double value) { separation_ = value; }
    bool drawFirst() const { return drawFirst_; }
    void setDrawFirst(bool value) { drawFirst_ = value; }
    bool drawLast() const { return drawLast_; }
    void setDrawLast(bool value) { drawLast_ = value; }

private:
    // Horizontal spaces the ticks along x, so each tick is itself a vertical line.
    ShapeOrientation orientation_ = ShapeOrientation::Horizontal;
    // Zero draws no ticks.
    double separation_ = 50;
    // When false, counting starts one separation away from the origin.
    bool drawFirst_ = true;
    // When false, ticks farther out than the length less the separation, plus 0.5, are left out.
    bool drawLast_ = true;
};

} // namespace velmora
