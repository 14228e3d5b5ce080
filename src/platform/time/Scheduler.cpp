/*
 * Delayed calls wait in a map ordered by due time, beside a list of frame callbacks that share one
 * next frame time. An event loop or `advance` learns from `nextDue` when to come back, then
 * `runDue` runs the due calls and after them at most one frame. Each call and each frame ends with
 * `endTurn`, which releases the objects kept for that turn. Adding work calls the wake handler, so
 * that a waiting loop can ask `nextDue` again.
 */
#include "platform/time/Scheduler.h"

#include "platform/object/RunState.h"
#include "platform/object/Trace.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace velmora {
namespace {

/// When a call is due, and its place among the calls due at the same time.
using Slot = std::pair<Milliseconds, std::uint64_t>;

/// Keeps a call that schedules itself again without delay from stopping the clock.
constexpr Milliseconds SHORTEST_DELAY = 1ms;

/// One frame callback, identified by its receiver and member.
struct FrameListener final : Object {
    bool is(const Object* receiver, const detail::MemberKey& other) const
    {
        return work.receiver().object() == receiver && std::memcmp(&member, &other, sizeof member) == 0;
    }

    detail::MemberKey member = nullptr;
    Callback<> work;
};

/// Frames fall on a fixed beat, whenever their listeners were added.
Milliseconds frameAfter(Milliseconds time)
{
    constexpr double ROUNDING_ALLOWANCE = 1e-6;
    // At 20 ms, 1.2 beats have passed, so the next frame is beat 2 at 33.3 ms. A time on a beat
    // gives the following one; the allowance counts a time that rounding left just short of a beat
    // as on it, or the same frame would come due twice.
    return (std::floor(time / FRAME_INTERVAL + ROUNDING_ALLOWANCE) + 1) * FRAME_INTERVAL;
}

} // namespace

/// A call waiting for its time, and its place in the queue.
struct detail::PendingCall final : Object {
    Slot slot;
    Callback<> work;
};

/// The clock, the waiting calls, the frame callbacks and what is kept alive until the turn ends.
struct Scheduler::State {
    std::function<Milliseconds()> clock;
    std::function<void()> wake;
    Milliseconds virtualTime{0};
    std::uint64_t callsMade = 0;
    std::map<Slot, Ref<detail::PendingCall>> calls;
    std::vector<Ref<FrameListener>> frameListeners;
    Milliseconds nextFrame{0};
    std::vector<Ref<Object>> kept;
};

bool DelayedCall::pending() const
{
    return call_ && call_->work;
}

void DelayedCall::cancel()
{
    // The map holds the only lasting reference to a call, so once it has run or been cancelled the
    // weak handle yields nothing here.
    if (const Ref<detail::PendingCall> call = call_)
        Scheduler::instance().state_->calls.erase(call->slot);
}

Scheduler& Scheduler::instance()
{
    return runState<Scheduler>();
}

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}
Scheduler::~Scheduler() = default;

Milliseconds Scheduler::now() const
{
    return state_->clock ? state_->clock() : state_->virtualTime;
}

void Scheduler::setClock(std::function<Milliseconds()> clock)
{
    state_->clock = std::move(clock);
}

void Scheduler::setWakeHandler(std::function<void()> wake)
{
    state_->wake = std::move(wake);
}

void Scheduler::wake() const
{
    if (state_->wake)
        state_->wake();
}

std::optional<Milliseconds> Scheduler::nextDue() const
{
    std::optional<Milliseconds> due;
    if (!state_->calls.empty())
        due = state_->calls.begin()->first.first;
    if (!state_->frameListeners.empty())
        due = std::min(due.value_or(state_->nextFrame), state_->nextFrame);
    return due;
}

void Scheduler::runDue()
{
    const Milliseconds time = now();
    auto& calls = state_->calls;
    // The time is read once. Work scheduled from inside the loop is due at least 1 ms later, so
    // calls that keep rescheduling themselves cannot hold the loop.
    while (!calls.empty() && calls.begin()->first.first <= time) {
        // Taken out and erased before it runs, so the work may change the map freely and finds its
        // own handle no longer pending. `Timer::tick` needs this to start its next wait.
        const Callback<> work = std::move(calls.begin()->second->work);
        calls.erase(calls.begin());
        guarded(work);
        endTurn();
    }
    if (!state_->frameListeners.empty() && state_->nextFrame <= time)
        runFrame();
}

void Scheduler::runFrame()
{
    // Counted from the present time, so frames missed in a stall are skipped: a frame due at 33.3
    // ms that runs at 90 ms is followed by one at 100 ms.
    state_->nextFrame = frameAfter(now());
    // A copy, since callbacks may add or remove listeners. One added now waits for the next frame.
    const std::vector<Ref<FrameListener>> due = state_->frameListeners;
    for (const Ref<FrameListener>& listener : due)
        guarded(listener->work);
    std::erase_if(state_->frameListeners, [](const Ref<FrameListener>& listener) { return !listener->work; });
    endTurn();
}

void Scheduler::advance(Milliseconds span)
{
    const Milliseconds end = state_->virtualTime + span;
    // Releases what was kept before the clock moves on.
    endTurn();
    // Asked anew each round, as work may add calls. With calls due at 10 and 30 ms, advancing by
    // 20 ms from 0 runs the first with the clock at 10 and stops at 20.
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        state_->virtualTime = std::max(state_->virtualTime, *due);
        runDue();
    }
    state_->virtualTime = end;
}

void Scheduler::endTurn()
{
    // The list is swapped out before its objects are released, so a destructor that keeps another
    // object adds to a fresh list, which the next round empties.
    while (!state_->kept.empty())
        std::exchange(state_->kept, {});
}

DelayedCall Scheduler::schedule(Milliseconds delay, Callback<> work)
{
    const Ref<detail::PendingCall> call = make<detail::PendingCall>();
    // The counter keeps calls with equal times in the order they were made and their keys
    // distinct. A NaN delay fails the comparison and becomes the shortest one.
    call->slot = {now() + (delay > SHORTEST_DELAY ? delay : SHORTEST_DELAY), state_->callsMade++};
    call->work = std::move(work);
    state_->calls.emplace(call->slot, call);
    wake();

    DelayedCall handle;
    handle.call_ = call;
    return handle;
}

void Scheduler::addFrameListener(detail::MemberKey member, Callback<> work)
{
    auto& listeners = state_->frameListeners;
    const auto same = [&](const Ref<FrameListener>& other) { return other->is(work.receiver().object(), member); };
    if (std::any_of(listeners.begin(), listeners.end(), same))
        return;
    // After a time without listeners the old frame time lies in the past and would make a frame
    // due at once.
    if (listeners.empty())
        state_->nextFrame = frameAfter(now());

    listeners.push_back(make<FrameListener>());
    listeners.back()->member = member;
    listeners.back()->work = std::move(work);
    wake();
}

void Scheduler::removeFrameListener(const Object* receiver, detail::MemberKey member)
{
    auto& listeners = state_->frameListeners;
    const auto found = std::find_if(listeners.begin(), listeners.end(),
                                    [&](const Ref<FrameListener>& listener) { return listener->is(receiver, member); });
    if (found == listeners.end())
        return;
    // Emptied too, for the frame that may be running.
    (*found)->work = nullptr;
    listeners.erase(found);
}

void Scheduler::keep(const Ref<Object>& object)
{
    state_->kept.push_back(object);
}

double getTimer()
{
    return Scheduler::instance().now().count();
}

void keepUntilTurnEnds(const Ref<Object>& object)
{
    Scheduler::instance().keep(object);
}

} // namespace velmora
