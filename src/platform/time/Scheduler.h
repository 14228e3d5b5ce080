#pragma once

#include "platform/object/Callback.h"

#include <chrono>

namespace velmora {

using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

inline constexpr Milliseconds FRAME_INTERVAL{1000.0 / 60};

namespace detail {
struct PendingCall;
}

/// A handle on a delayed call. Dropping or replacing the handle leaves the call pending.
class DelayedCall {
public:
    DelayedCall() = default;

    bool pending() const;
    /// Does nothing when the call has run or was never made.
    void cancel();

private:
    friend class Scheduler;
    Weak<detail::PendingCall> call_;
};

/// The clock of the run and everything that waits on it. The window's event loop or the test stage drives it.
class Scheduler {
public:
    static Scheduler& instance();

    Scheduler();
    ~Scheduler();

    /// Time since the run began.
    Milliseconds now() const;
    /// Follows a real clock. Without one, time moves only through `advance`.
    void setClock(std::function<Milliseconds()> clock);
    /// Tells the event loop whenever `nextDue` may have come closer.
    void setWakeHandler(std::function<void()> wake);

    /// When `runDue` next has work; nothing while the program is idle.
    std::optional<Milliseconds> nextDue() const;
    /// Runs the calls and the frame that are due, each as one turn.
    void runDue();
    /// Moves the virtual clock on, running everything at its own time.
    void advance(Milliseconds span);
    /// Ends a turn of the event loop: lets go of what `keepUntilTurnEnds` held.
    void endTurn();

    DelayedCall schedule(Milliseconds delay, Callback<> work);
    void addFrameListener(detail::MemberKey member, Callback<> work);
    void removeFrameListener(const Object* receiver, detail::MemberKey member);
    void keep(const Ref<Object>& object);

private:
    friend class DelayedCall;
    struct State;

    void runFrame();
    void wake() const;

    std::unique_ptr<State> state_;
};

/// Milliseconds since the run began.
double getTimer();

/// Keeps an object alive until the present turn of the event loop ends.
void keepUntilTurnEnds(const Ref<Object>& object);

/// Calls a member or a lambda once after the delay, unless the receiver has gone by then.
template <class Receiver, class Work>
DelayedCall delayedCall(Milliseconds delay, const Receiver& receiver, Work work)
{
    return Scheduler::instance().schedule(delay, Callback<>(receiver, std::move(work)));
}

/// Calls the member on every frame until it is removed or the receiver goes. Adding it twice adds nothing.
template <class Receiver, class Member, class Owner>
void addFrameCallback(const Receiver& receiver, Member Owner::*member)
{
    Scheduler::instance().addFrameListener(detail::keyOf(detail::memberOf<Receiver>(member)),
                                           Callback<>(receiver, member));
}

template <class Receiver, class Member, class Owner>
void removeFrameCallback(const Receiver& receiver, Member Owner::*member)
{
    Scheduler::instance().removeFrameListener(detail::identity(receiver),
                                              detail::keyOf(detail::memberOf<Receiver>(member)));
}

} // namespace velmora
