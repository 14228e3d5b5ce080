/*
 * Draws a ring of circles that grow more opaque along the ring, and turns it in steps on a timer.
 * The circles sit in a carrier sprite, so that `turn` rotates one object and leaves the circles as
 * `draw` placed them.
 */
#include "apps/appKit/panels/WaitingWheel1.h"

#include "core/display/shapes/Circle1.h"
#include "core/utils/kyColour.h"
#include "platform/time/Timer.h"

namespace velmora {

namespace {

constexpr Milliseconds TURN_INTERVAL = 50ms;

} // namespace

DESCRIBE(WaitingWheel1)
{
    info.field("numberOfCircles", &WaitingWheel1::numberOfCircles_);
    info.field("circlesSizeFactor", &WaitingWheel1::circlesSizeFactor_);
}

void WaitingWheel1::construct()
{
    Super::construct();
    carrier_ = DisplayObject1::create<Sprite>(this, {{"mouseEnabled", false}});
    // The timer has no repeat count, so once started it runs until `stopAnimation`.
    animation_ = make<Timer>(TURN_INTERVAL);
    animation_->addEventListener(Timer::TIMER, this, &WaitingWheel1::turn);
}

void WaitingWheel1::draw()
{
    const double ringRadius = min(drawWidth(), drawHeight()) / 2;
    const double radius = circlesSizeFactor_ * ringRadius;
    // The shift is added to the present position, so x and y have to be set afresh before each
    // redraw. With a size of 200 the ring's radius is 100, a circle's 20, and the wheel moves by
    // 20.
    setX(x() + radius);
    setY(y() + radius);
    // With its origin at the ring's centre, the carrier turns the ring in place.
    carrier_->setX(ringRadius);
    carrier_->setY(ringRadius);

    while (std::ssize(circles_) < numberOfCircles_)
        circles_.push_back(DisplayObject1::create<Circle1>(carrier_, {}, false));
    for (std::size_t index = 0; index < circles_.size(); ++index) {
        const double step = 1.0 / static_cast<double>(circles_.size());
        const double share = step * static_cast<double>(index);
        // With 12 circles the opacity climbs from 1/12 for the first to 1 for the last.
        circles_[index]->setProps({{"x", ringRadius * std::cos(2 * PI * share) - radius},
                                   {"y", ringRadius * std::sin(2 * PI * share) - radius},
                                   {"radius", radius},
                                   {"outlineThickness", round(radius / 10)},
                                   {"outlineColour", kyColour::LIGHTGREY},
                                   {"fillType", FillType::Gradient},
                                   {"fillColour", kyColour::QUORLBLUEbrighter},
                                   {"alpha", share + step}});
    }
}

void WaitingWheel1::startAnimation()
{
    animation_->start();
}

void WaitingWheel1::stopAnimation()
{
    animation_->stop();
}

void WaitingWheel1::turn()
{
    // One step is the gap between two circles, 30 degrees for 12, so each lands where its
    // neighbour was and just the fading seems to move. At 50 ms a step, a round takes 600 ms.
    carrier_->setRotation(carrier_->rotation() + 360.0 / numberOfCircles_);
}

} // namespace velmora
