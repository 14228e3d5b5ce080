#pragma once

#include "platform/object/Callback.h"

namespace velmora {

class Loader1;

/// Whom a picture loader tells how its load ended.
struct LoadHandlers {
    Callback<> successHandler;
    /// Takes the loader, if it is a `Loader1`, and whether the user is to be warned.
    Callback<const Ref<Loader1>&, bool> failureHandler;
    Callback<> cancelHandler;

    /// A success handler that fails half way turns the load into a failure, so that the user is not left waiting.
    void succeed(const Ref<Loader1>& loader) const;
};

} // namespace velmora
