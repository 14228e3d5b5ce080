#pragma once

#include "platform/object/Callback.h"
#include "platform/system/Service.h"

namespace velmora {

/// Takes slow reading and decoding off the program's one thread.
class BackgroundWorker : public Service<BackgroundWorker> {
public:
    static std::shared_ptr<BackgroundWorker> standard();
    /// Waits for the threads that the toolkit keeps for large picture work and ends them, so that none is still
    /// running, or ending, while the process ends and a leak checker stops every thread to read its memory.
    static void endSharedThreads();

    /// Runs `work`, which must touch and hold no `Object`, and in a later turn calls `done`, even if `work` threw.
    virtual void run(std::function<void()> work, Callback<> done) = 0;
};

} // namespace velmora
