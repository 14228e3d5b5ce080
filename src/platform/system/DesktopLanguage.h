#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// The language that the desktop asks its programs to speak, read from the locale variables of the environment, so
/// that it holds whether or not the locale is installed.
class DesktopLanguage {
public:
    /// The value of a variable of the environment, or null where it is unset.
    using Environment = std::function<const char*(const char*)>;

    /// The first of `LANGUAGE`'s list, or else the locale's language (`LC_ALL`, then `LC_MESSAGES`, then `LANG`),
    /// that is among `offered`, as a two-letter code; the first offered, the program's own, where neither is, or
    /// where "C" or "POSIX" comes in the list before any that is offered. Under the plain "C" or "POSIX" locale
    /// `LANGUAGE` is passed over, as the desktop's programs do.
    static std::string choose(std::span<const std::string_view> offered, const Environment& environment);
    /// Likewise from this process's environment.
    static std::string choose(std::span<const std::string_view> offered);
};

} // namespace velmora
