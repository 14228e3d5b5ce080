/*
 * Times the start-up of the Pavito tool through the shared start-up measurement, over three
 * iterations.
 */
#include "apps/tools/pavito/Pavito.h"

#include "benchmarks/support/StartUp.h"

namespace velmora {
namespace {

void startUp(benchmark::State& state)
{
    bench::measureStartUp<Pavito>(state);
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace velmora
