#pragma once

#include "core/utils/XMLUtil.h"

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

/// Holds the memory that reading a document may take lower until it goes, so that a small lesson reaches it.
class LoweredReadingMemory {
public:
    explicit LoweredReadingMemory(std::size_t bytes) : usual_(XMLUtil::documentLimits().memory)
    {
        XMLUtil::setReadingMemory(bytes);
    }
    ~LoweredReadingMemory() { XMLUtil::setReadingMemory(usual_); }
    LoweredReadingMemory(const LoweredReadingMemory&) = delete;
    LoweredReadingMemory& operator=(const LoweredReadingMemory&) = delete;

private:
    std::size_t usual_;
};

} // namespace velmora
