#pragma once

#include <string>

namespace velmora {

/// The family's web addresses. Each is a build option (see cmake/Hosts.cmake) and comes without a final "/".
struct Hosts {
    static std::string home();
    /// Help pages lie under "/en/help/" and "/fr/help/".
    static std::string support();
    /// The folder of the feedback forms.
    static std::string feedback();
    /// The folder of the how-to videos.
    static std::string video();
};

} // namespace velmora
