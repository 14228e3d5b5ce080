#pragma once

#include "platform/system/SanitizerBuild.h"

#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

namespace velmora {

/// Whether the build runs under ThreadSanitizer (scripts/thread-check).
inline constexpr bool THREAD_CHECKS = BUILT_WITH == Sanitizer::Thread;
/// How the sanitizer ends a program that it reported on, at the report or at its exit: its own default, which
/// scripts/thread-check keeps.
inline constexpr int SANITIZER_STATUS = 66;

// The toolkit's queues pass work from one thread to another behind locks that the sanitizer cannot see, since the
// toolkit is not built with it. These tell it the order they keep: all that a thread did before `happensBefore(mark)`
// comes before all that another does after its `happensAfter(mark)`. The mark is the address of what passes between
// them, and must reach the later thread without a read of memory that the earlier one wrote. Other builds do nothing.

inline void happensBefore([[maybe_unused]] const void* mark)
{
#ifdef __SANITIZE_THREAD__
    __tsan_release(const_cast<void*>(mark));
#endif
}

inline void happensAfter([[maybe_unused]] const void* mark)
{
#ifdef __SANITIZE_THREAD__
    __tsan_acquire(const_cast<void*>(mark));
#endif
}

} // namespace velmora
