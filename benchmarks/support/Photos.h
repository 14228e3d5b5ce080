#pragma once

#include <fstream>
#include <string>

namespace velmora::bench {

/// The photos that the picture benchmarks load: five of twelve megapixels, as from a phone.
constexpr int PHOTO_WIDTH = 4000;
constexpr int PHOTO_HEIGHT = 3000;
constexpr int PHOTOS = 5;

/// The resident memory of the process, in megabytes.
inline double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

} // namespace velmora::bench
