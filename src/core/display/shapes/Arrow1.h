/*
 * Declares an arrow whose shape depends on a direction and two shares of its box, read at each
 * draw.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/shapes/ShapeDirection.h"

namespace velmora {

/// A block arrow that fills its box.
class Arrow1 : public DrawPrimitive1 {
    REFLECTED(Arrow1, DrawPrimitive1)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    ShapeDirection direction() const { return direction_; }
    void setDirection(ShapeDirection value) { direction_ = value; }
    /// The body's share of the length, held between 0 and 1.
    double bodyLengthPercentage() const { return bodyLengthPercentage_; }
    void setBodyLengthPercentage(double value);
    double bodyWidthPercentage() const { return bodyWidthPercentage_; }
    // Stored as given; the shaft stays within the box for values from 0 to 1.
    void setBodyWidthPercentage(double value) { bodyWidthPercentage_ = value; }

    // Its inverse, about 0.618, is the default for both shares, leaving about 0.382 of the length
    // to the head.
    static constexpr double GOLDEN_RATIO = std::numbers::phi;

private:
    ShapeDirection direction_ = ShapeDirection::Right;
    double bodyLengthPercentage_ = 1 / GOLDEN_RATIO;
    double bodyWidthPercentage_ = 1 / GOLDEN_RATIO;
};

} // namespace velmora
