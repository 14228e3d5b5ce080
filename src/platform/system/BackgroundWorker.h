#pragma once

#include "platform/object/Callback.h"
#include "platform/system/Service.h"

namespace velmora {

/// Takes slow reading and decoding off the program's one thread.
class BackgroundWorker : public Service<BackgroundWorker> {
public:
    static std::shared_ptr<BackgroundWorker> standard();

    /// Runs `work`, which must touch and hold no `Object`, and in a later turn calls `done`, even if `work` threw.
    virtual void run(std::function<void()> work, Callback<> done) = 0;
};

} // namespace velmora
