#pragma once

#include "core/display/shapes/Rectangle1.h"

namespace velmora {

/// A rectangle that takes the bounds of another object each time it is drawn.
class BoundingRectangle1 : public Rectangle1 {
    REFLECTED(BoundingRectangle1, Rectangle1)

public:
    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;

    Weak<DisplayObject> targetObject() const { return targetObject_; }
    void setTargetObject(Weak<DisplayObject> value) { targetObject_ = value; }
    bool verbose() const { return verbose_; }
    void setVerbose(bool value) { verbose_ = value; }

private:
    Weak<DisplayObject> targetObject_;
    bool verbose_ = false;
};

} // namespace velmora
