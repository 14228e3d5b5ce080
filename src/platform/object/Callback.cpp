/*
 * Hands out a plain `Object` that a `Lifetime` obtained from `runState` owns.
 */
#include "platform/object/Callback.h"

#include "platform/object/RunState.h"

namespace velmora {

Ref<Object> wholeRun()
{
    struct Lifetime {
        Ref<Object> receiver = make<Object>();
    };
    return runState<Lifetime>().receiver;
}

} // namespace velmora
