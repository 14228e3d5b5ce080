/*
 * Builds repeated ticks from single delayed calls: each tick counts itself and schedules the next
 * before it tells the listeners, so a listener can still stop the timer.
 */
#include "platform/time/Timer.h"

namespace velmora {

DESCRIBE(Timer) {}

void Timer::setDelay(Milliseconds delay)
{
    delay_ = delay;
    if (!running())
        return;
    stop();
    start();
}

void Timer::start()
{
    if (!running())
        nextTick_ = delayedCall(delay_, this, &Timer::tick);
}

void Timer::reset()
{
    stop();
    currentCount_ = 0;
}

void Timer::restart()
{
    reset();
    start();
}

void Timer::tick()
{
    ++currentCount_;
    // With a `repeatCount` of 3, the third tick is the last.
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (!last)
        start();
    dispatchEvent(TIMER);
    if (last)
        dispatchEvent(TIMER_COMPLETE);
}

} // namespace velmora
