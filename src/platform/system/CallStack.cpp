/*
 * Lists the calling thread's stack through glibc, at most 128 frames deep, and gives an empty text
 * on other systems.
 */
#include "platform/system/CallStack.h"

#ifdef __GLIBC__
#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>
#endif

namespace velmora {

std::string callStackText([[maybe_unused]] int skipped)
{
    std::string text;
#ifdef __GLIBC__
    constexpr int MOST_FRAMES = 128;
    std::array<void*, MOST_FRAMES> frames{};
    const int count = backtrace(frames.data(), MOST_FRAMES);
    // All names lie in one allocated block, so freeing the array frees them too; it is null when
    // memory runs out, and the text then stays empty.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    for (int i = skipped; names && i < count; ++i)
        text.append(names[i]).push_back('\n');
#endif
    return text;
}

} // namespace velmora
