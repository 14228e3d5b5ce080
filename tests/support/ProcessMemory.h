#pragma once

#include "platform/system/SanitizerBuild.h"

#include <fstream>
#include <string>

namespace velmora {

/// The memory the process holds now and the most it has held since the peak was last cleared, in megabytes.
struct ProcessMemory {
    /// The sanitizers add to every allocation and hold freed memory back, so that in their builds what the process
    /// holds says little about what the program would.
    static constexpr bool SANITIZED = BUILT_WITH == Sanitizer::Address;

    double resident = 0;
    double peak = 0;

    static ProcessMemory now()
    {
        ProcessMemory memory;
        std::ifstream status("/proc/self/status");
        std::string key;
        double kilobytes = 0;
        while (status >> key) {
            if (key == "VmRSS:" && status >> kilobytes)
                memory.resident = kilobytes / 1024;
            else if (key == "VmHWM:" && status >> kilobytes)
                memory.peak = kilobytes / 1024;
        }
        return memory;
    }

    /// Lowers the recorded peak to what is held now; answers whether the system allowed it.
    static bool clearPeak() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }
};

} // namespace velmora
