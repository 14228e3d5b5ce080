#include "platform/object/Trace.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

/// The faults that the program reported while the benchmarks ran, from any thread.
std::atomic<int> faults{0};

} // namespace

/// Runs the benchmarks asked for. A fault of the program is printed as it always is, and fails the run as it fails a
/// test: a figure measured past a fault measures some other work.
int main(int argc, char** argv)
{
    velmora::setFaultSink([](const std::string& fault) {
        faults.fetch_add(1);
        std::fprintf(stderr, "%s\n", fault.c_str());
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    velmora::setFaultSink(nullptr);
    if (const int reported = faults.load(); reported > 0) {
        std::fprintf(stderr, "%d fault%s reported: the run fails.\n", reported, reported == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
