#pragma once

namespace velmora {

/// The sanitizer that this build runs under, if any: some figures and checks mean something only in one build.
enum class Sanitizer { None, Address, Thread };

inline constexpr Sanitizer BUILT_WITH =
#if defined(__SANITIZE_THREAD__)
    Sanitizer::Thread;
#elif defined(__SANITIZE_ADDRESS__)
    Sanitizer::Address;
#else
    Sanitizer::None;
#endif

} // namespace velmora
