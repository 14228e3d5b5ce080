/*
 * Sets one timer for the scheduler's next due time, runs what is due when it fires, and sets it
 * again.
 */
#include "platform/window/qt/SchedulerPump.h"

#include "platform/time/Scheduler.h"

namespace velmora {

SchedulerPump::SchedulerPump(std::function<void()> afterWork) : afterWork_(std::move(afterWork))
{
    clock_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { runDue(); });
    // The clock is copied into the handler, so reading the time does not depend on this pump; the
    // wake handler does, and the destructor takes it back.
    Scheduler::instance().setClock([clock = clock_] { return std::chrono::nanoseconds(clock.nsecsElapsed()); });
    Scheduler::instance().setWakeHandler([this] { arm(); });
    arm();
}

SchedulerPump::~SchedulerPump()
{
    Scheduler::instance().setWakeHandler(nullptr);
}

void SchedulerPump::arm()
{
    constexpr Milliseconds LONGEST_SLEEP = 24h;
    const Scheduler& scheduler = Scheduler::instance();
    if (const auto due = scheduler.nextDue())
        alarm_.start(toInt(std::ceil(clamp((*due - scheduler.now()).count(), 0, LONGEST_SLEEP.count()))));
    else
        alarm_.stop();
}

void SchedulerPump::runDue()
{
    Scheduler::instance().runDue();
    afterWork_();
    arm();
}

} // namespace velmora
