/*
 * Times the start of the currency tool through the shared start-up helper, three times.
 */
#include "apps/tools/corvano/root/Corvano.h"

#include "benchmarks/support/StartUp.h"

namespace velmora {
namespace {

void startUp(benchmark::State& state)
{
    bench::measureStartUp<Corvano>(state);
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace velmora
