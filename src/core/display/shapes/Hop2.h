#pragma once

#include "core/display/DrawPrimitive1.h"
#include "core/display/shapes/ShapeOrientation.h"

namespace velmora {

class Sprite1;

/// The arch of a jump along a number line: its feet on the far side of its box, its apex on the near one.
class Hop2 : public DrawPrimitive1 {
    REFLECTED(Hop2, DrawPrimitive1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    ShapeOrientation orientation() const { return orientation_; }
    void setOrientation(ShapeOrientation value) { orientation_ = value; }
    double arcLengthInitialOffset() const { return arcLengthInitialOffset_; }
    void setArcLengthInitialOffset(double value) { arcLengthInitialOffset_ = value; }
    double arcLengthTerminalOffset() const { return arcLengthTerminalOffset_; }
    void setArcLengthTerminalOffset(double value) { arcLengthTerminalOffset_ = value; }
    double controlPointRelativePosition() const { return controlPointRelativePosition_; }
    void setControlPointRelativePosition(double value) { controlPointRelativePosition_ = value; }
    /// Draws the arch into `otherLayer`, above the other children.
    bool useLayering() const { return useLayering_; }
    void setUseLayering(bool value) { useLayering_ = value; }
    /// How far short of its second foot a horizontal hop stops.
    double shoreUpDistanceX() const { return shoreUpDistanceX_; }
    void setShoreUpDistanceX(double value) { shoreUpDistanceX_ = value; }
    double shoreUpDistanceY() const { return shoreUpDistanceY_; }
    void setShoreUpDistanceY(double value) { shoreUpDistanceY_ = value; }

    Ref<Sprite1> otherLayer() const { return otherLayer_; }

    /// Whether the hop goes right or up.
    bool isPositive() const;

protected:
    bool isHorizontal() const { return orientation_ == ShapeOrientation::Horizontal; }
    /// The signed size along the number line.
    double hopLength() const;
    /// The signed size across the number line.
    double hopHeight() const;

private:
    void drawArch(Sprite1& surface);

    ShapeOrientation orientation_ = ShapeOrientation::Horizontal;
    double arcLengthInitialOffset_ = 0;
    double arcLengthTerminalOffset_ = 0;
    double controlPointRelativePosition_ = 1.0 / 6;
    bool useLayering_ = false;
    double shoreUpDistanceX_ = 0;
    double shoreUpDistanceY_ = 0;
    Ref<Sprite1> otherLayer_;
};

} // namespace velmora
