/*
 * Declares an arc that subclasses can extend through drawArc. The angles and radius are inputs,
 * while the end points are results that change only when the arc is traced.
 */
#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

/// A circular arc about (`xOffset` + `radius`, `yOffset` + `radius`).
class Arc1 : public DrawPrimitive1 {
    REFLECTED(Arc1, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    double radius() const { return radius_; }
    void setRadius(double value) { radius_ = value; }
    /// Degrees, counter-clockwise on screen from the right.
    double initialAngle() const { return initialAngle_; }
    void setInitialAngle(double value) { initialAngle_ = value; }
    // If smaller than the initial angle, it is taken as lying in a later turn.
    double terminalAngle() const { return terminalAngle_; }
    void setTerminalAngle(double value) { terminalAngle_ = value; }
    double xOffset() const { return xOffset_; }
    void setXOffset(double value) { xOffset_ = value; }
    double yOffset() const { return yOffset_; }
    void setYOffset(double value) { yOffset_ = value; }

    /// The ends of the arc as last drawn.
    double start_x() const { return start_.x; }
    double start_y() const { return start_.y; }
    double end_x() const { return end_.x; }
    double end_y() const { return end_.y; }

protected:
    // Called by draw once the drawing is open. An override that needs the end points must call
    // this version first, since it sets them.
    virtual void drawArc();

private:
    Point pointAt(double degrees, double distance) const;

    double radius_ = 25;
    double initialAngle_ = 0;
    double terminalAngle_ = 180;
    double xOffset_ = 0;
    double yOffset_ = 0;
    // NaN until the first arc has been traced.
    Point start_{NaN, NaN};
    Point end_{NaN, NaN};
};

} // namespace velmora
