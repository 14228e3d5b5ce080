#pragma once

#include "platform/object/PaintingBand.h"

namespace velmora {

namespace detail {
void atEndOfRun(void (*finish)());
}

/// The one `T` of this run of the program, made on first use. Class-wide state lives here instead of in mutable
/// statics, so that a test can end one run and start the next in the same process.
template <class T>
T& runState()
{
    static T* state = nullptr;
    if (!state) {
        refuseOnBand("makes class-wide state");
        state = new T();
        detail::atEndOfRun([] {
            T* const finished = state;
            state = nullptr;
            delete finished;
        });
    }
    return *state;
}

/// Destroys all run state, the newest first: timers, services, tables and whatever they hold.
void endRun();

} // namespace velmora
