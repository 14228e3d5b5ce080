#pragma once

#include <source_location>

namespace velmora {

/// Marks the current thread, while the mark lives, as one of several that paint parts of one frame at once. Such a
/// thread reads the display list and what the walk before it made ready, and changes nothing that the main thread
/// owns: reference counts are plain integers, and caches are filled on first use without a lock. The sanitized build
/// stops the program wherever a marked thread would break that rule; other builds keep no mark and check nothing.
class PaintingBand {
public:
#ifdef VELMORA_BAND_CHECKS
    PaintingBand();
    ~PaintingBand();
#else
    PaintingBand() = default;
#endif
    PaintingBand(const PaintingBand&) = delete;
    PaintingBand& operator=(const PaintingBand&) = delete;

#ifdef VELMORA_BAND_CHECKS
private:
    bool before_;
#endif
};

#ifdef VELMORA_BAND_CHECKS
inline constexpr bool BAND_CHECKS = true;

namespace detail {
extern constinit thread_local bool paintingBand;
[[noreturn]] void stopOnBand(const char* what, const std::source_location& where);
} // namespace detail

/// Stops the program, saying what was done where, when the current thread paints a band: `what` belongs to the main
/// thread.
inline void refuseOnBand(const char* what, const std::source_location& where = std::source_location::current())
{
    if (detail::paintingBand) [[unlikely]]
        detail::stopOnBand(what, where);
}
#else
inline constexpr bool BAND_CHECKS = false;

inline void refuseOnBand(const char*, const std::source_location& = std::source_location::current()) {}
#endif

} // namespace velmora
