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

// The toolkit's queues hand work from one thread to another behind locks that the sanitizer cannot see, since the
// toolkit is not built with it. These tell it of such a hand-over: all that a thread did before `handOver(mark)` comes
// before all that another does after its `takeOver(mark)`. The mark is the address of what is handed over, and must
// reach the taking thread without a read of memory that the handing thread wrote. Other builds do nothing.

inline void handOver([[maybe_unused]] const void* mark)
{
#ifdef __SANITIZE_THREAD__
    __tsan_release(const_cast<void*>(mark));
#endif
}

inline void takeOver([[maybe_unused]] const void* mark)
{
#ifdef __SANITIZE_THREAD__
    __tsan_acquire(const_cast<void*>(mark));
#endif
}

} // namespace velmora
