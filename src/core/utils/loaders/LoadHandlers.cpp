/*
 * Runs the success handler inside `guarded`; the flag, set after the handler returns, shows
 * whether the failure handler must be called as well.
 */
#include "core/utils/loaders/LoadHandlers.h"

#include "platform/object/Trace.h"

namespace velmora {

void LoadHandlers::succeed(const Ref<Loader1>& loader) const
{
    bool handled = false;
    guarded([&] {
        successHandler();
        handled = true;
    });
    if (!handled)
        failureHandler(loader, true);
}

} // namespace velmora
