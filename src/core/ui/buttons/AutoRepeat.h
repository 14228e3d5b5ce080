#pragma once

#include "platform/time/Scheduler.h"

namespace velmora {

/// The timing of a button that keeps firing while it is held. Each wait begins when the firing before it ends.
class AutoRepeat : public Object {
public:
    /// From the wait just over to the next one, in milliseconds.
    using DelayRule = std::function<int(int currentDelay)>;

    /// `repeatDelay` when it is above 0, otherwise a wait derived from the initial one.
    static int effectiveDelay(int initialDelay, int repeatDelay);

    /// Begins again, with the first repeat after `initialDelay`. `fire` may call `stop`.
    void start(int initialDelay, DelayRule nextDelay, Callback<> fire);
    void stop();
    bool running() const { return running_; }

private:
    void wait(int delay);
    void repeat();

    bool running_ = false;
    int delay_ = 0;
    DelayRule nextDelay_;
    Callback<> fire_;
    DelayedCall pending_;
};

} // namespace velmora
