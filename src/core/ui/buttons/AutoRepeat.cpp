/*
 * Fires a callback repeatedly, asking a rule for each next wait once the callback has returned.
 */
#include "core/ui/buttons/AutoRepeat.h"

namespace velmora {

namespace {

constexpr double SHORTEST_DERIVED_DELAY = 42;
constexpr double SHARE_OF_INITIAL_DELAY = 0.16;

} // namespace

int AutoRepeat::effectiveDelay(int initialDelay, int repeatDelay)
{
    // With no repeat delay, an initial 500 gives 80, while 200 would give 32 and is raised to 42.
    return repeatDelay > 0 ? repeatDelay : toInt(max(SHORTEST_DERIVED_DELAY, SHARE_OF_INITIAL_DELAY * initialDelay));
}

void AutoRepeat::start(int initialDelay, DelayRule nextDelay, Callback<> fire)
{
    running_ = true;
    nextDelay_ = std::move(nextDelay);
    fire_ = std::move(fire);
    wait(initialDelay);
}

void AutoRepeat::stop()
{
    running_ = false;
    pending_.cancel();
}

void AutoRepeat::wait(int delay)
{
    delay_ = delay;
    // Starting again while a wait is pending must not leave two chains running.
    pending_.cancel();
    pending_ = delayedCall(Milliseconds(delay), this, &AutoRepeat::repeat);
}

void AutoRepeat::repeat()
{
    // The rule may use the receiver, which its own firing may let go of.
    const Ref<Object> receiver = fire_.receiver();
    fire_();
    // Checked after firing, since the callback may have called `stop`.
    if (running_ && receiver)
        wait(nextDelay_(delay_));
}

} // namespace velmora
