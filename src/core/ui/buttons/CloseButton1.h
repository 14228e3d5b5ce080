#pragma once

#include "core/display/shapes/Square1.h"

namespace velmora {

class Circle1;
class X1;

/// The small square with an X in title bars. Owners listen for `MouseEvent::CLICK` on it.
class CloseButton1 : public Square1 {
    REFLECTED(CloseButton1, Square1)

public:
    void construct() override;
    void draw() override;

    /// The diameter of the round press area as a multiple of the side.
    double hitAreaPercentage() const { return hitAreaPercentage_; }
    void setHitAreaPercentage(double percentage) { hitAreaPercentage_ = percentage; }
    Ref<Circle1> closeButtonHitArea() const { return closeButtonHitArea_; }
    Ref<X1> x1() const { return x1_; }
    void setX1Init(const Bag& bag);

private:
    void fitHitArea();

    double hitAreaPercentage_ = 1;
    Ref<Circle1> closeButtonHitArea_;
    Ref<X1> x1_;
};

} // namespace velmora
