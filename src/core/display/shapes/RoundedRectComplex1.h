/*
 * Declares a rectangle shape that keeps one radius for each corner. The inline setters only store
 * their value, and draw reads all four, so a change appears at the next draw.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A rectangle from the origin with a radius of its own at each corner.
class RoundedRectComplex1 : public DrawPrimitive1 {
    REFLECTED(RoundedRectComplex1, DrawPrimitive1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    double topLeftRad() const { return topLeftRad_; }
    void setTopLeftRad(double value) { topLeftRad_ = value; }
    double topRightRad() const { return topRightRad_; }
    void setTopRightRad(double value) { topRightRad_ = value; }
    double bottomLeftRad() const { return bottomLeftRad_; }
    void setBottomLeftRad(double value) { bottomLeftRad_ = value; }
    double bottomRightRad() const { return bottomRightRad_; }
    void setBottomRightRad(double value) { bottomRightRad_ = value; }

    // Overwrites all four radii, so call it before giving a single corner a different one.
    void setAllRads(double value);

private:
    // Equal defaults round an untouched shape evenly.
    double topLeftRad_ = 10;
    double topRightRad_ = 10;
    double bottomLeftRad_ = 10;
    double bottomRightRad_ = 10;
};

} // namespace velmora
