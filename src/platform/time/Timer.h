#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

namespace velmora {

/// Ticks at a steady delay, for ever or a set number of times, for as long as someone holds it.
class Timer : public EventDispatcher {
    REFLECTED(Timer, EventDispatcher)

public:
    static constexpr EventType<Event> TIMER{"timer"};
    static constexpr EventType<Event> TIMER_COMPLETE{"timerComplete"};

    /// A `repeatCount` of 0 never ends.
    explicit Timer(Milliseconds delay, int repeatCount = 0) : delay_(delay), repeatCount_(repeatCount) {}

    Milliseconds delay() const { return delay_; }
    /// A running timer begins its present wait again.
    void setDelay(Milliseconds delay);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    int currentCount() const { return currentCount_; }
    bool running() const { return nextTick_.pending(); }

    /// Leaves a running timer as it is.
    void start();
    void stop() { nextTick_.cancel(); }
    /// Stops and sets the count back to 0.
    void reset();
    /// `reset`, then `start`.
    void restart();

private:
    void tick();

    Milliseconds delay_;
    int repeatCount_;
    int currentCount_ = 0;
    DelayedCall nextTick_;
};

} // namespace velmora
