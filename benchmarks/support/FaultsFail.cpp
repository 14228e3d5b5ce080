#include "platform/object/Trace.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

/// A fault is a bug of the program's own: a figure measured past one measures a program gone wrong, so the
/// benchmark program stops there and fails, saying what it was.
void failOnFault(const std::string& fault)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

/// Set before any benchmark runs.
struct FaultsFail {
    FaultsFail() { setFaultSink(failOnFault); }
} faultsFail;

} // namespace
} // namespace velmora
