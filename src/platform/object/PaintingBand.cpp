#include "platform/object/PaintingBand.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define VELMORA_HAS_STACK_TRACE 1
#endif

namespace velmora {

#ifdef VELMORA_BAND_CHECKS

constinit thread_local bool detail::paintingBand = false;

PaintingBand::PaintingBand() : before_(std::exchange(detail::paintingBand, true)) {}

PaintingBand::~PaintingBand()
{
    detail::paintingBand = before_;
}

void detail::stopOnBand(const char* what, const std::source_location& where)
{
    // The first band to stop says so; any other waits here for the end, so that their traces do not mix.
    static std::mutex stopping;
    stopping.lock();
    std::fprintf(stderr, "A thread painting a band of the frame %s, which belongs to the main thread, at %s:%u in %s\n",
                 what, where.file_name(), static_cast<unsigned>(where.line()), where.function_name());
#ifdef VELMORA_HAS_STACK_TRACE
    __sanitizer_print_stack_trace();
#endif
    std::fflush(stderr);
    std::abort();
}

#endif

} // namespace velmora
