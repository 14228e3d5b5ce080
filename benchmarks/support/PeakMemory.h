#pragma once

#include <fstream>
#include <string>

namespace velmora {

/// The peak of the process's resident memory so far, in megabytes; `forgetPeak` starts it again from what is held.
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

inline void forgetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace velmora
