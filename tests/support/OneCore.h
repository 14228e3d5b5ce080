#pragma once

#include <sched.h>

namespace velmora {

/// Keeps the calling thread, and the threads it starts, to one core for as long as it lives.
class OneCore {
public:
    OneCore()
    {
        sched_getaffinity(0, sizeof allowed_, &allowed_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &allowed_)) {
                CPU_SET(core, &one);
                break;
            }
        }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof allowed_, &allowed_); }

private:
    cpu_set_t allowed_;
};

} // namespace velmora
