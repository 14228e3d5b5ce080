#pragma once

#include "platform/object/RunState.h"

#include <memory>

namespace velmora {

/// Held while something runs that the clock does not drive, so that a test can tell when all of it is over.
class PendingWork {
public:
    static bool any() { return runState<Counter>().token.use_count() > 1; }

private:
    /// Shared by every holder, so that its use count tells how many there are.
    struct Counter {
        std::shared_ptr<bool> token = std::make_shared<bool>();
    };

    std::shared_ptr<bool> token_ = runState<Counter>().token;
};

} // namespace velmora
