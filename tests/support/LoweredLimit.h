#pragma once

#include <sys/resource.h>

namespace velmora {

/// Holds a limit of the process lower until it goes.
class LoweredLimit {
public:
    LoweredLimit(int resource, rlim_t value) : resource_(resource)
    {
        getrlimit(resource_, &usual_);
        const rlimit lowered{.rlim_cur = value, .rlim_max = usual_.rlim_max};
        setrlimit(resource_, &lowered);
    }
    ~LoweredLimit() { setrlimit(resource_, &usual_); }
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

private:
    int resource_;
    rlimit usual_{};
};

} // namespace velmora
