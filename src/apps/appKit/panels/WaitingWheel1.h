#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class Circle1;
class Timer;

/// A ring of ever more opaque circles.
class WaitingWheel1 : public DrawPrimitive1 {
    REFLECTED(WaitingWheel1, DrawPrimitive1)

public:
    void construct() override;
    /// Also moves the wheel right and down by a circle's radius, so that the picture begins where the wheel was put.
    void draw() override;
    void startAnimation();
    void stopAnimation();

    int numberOfCircles() const { return numberOfCircles_; }
    /// A circle's radius as a share of the ring's.
    double circlesSizeFactor() const { return circlesSizeFactor_; }
    const std::vector<Ref<Circle1>>& circles() const { return circles_; }

private:
    void turn();

    int numberOfCircles_ = 12;
    double circlesSizeFactor_ = 0.2;
    Ref<Sprite> carrier_;
    std::vector<Ref<Circle1>> circles_;
    Ref<Timer> animation_;
};

} // namespace velmora
