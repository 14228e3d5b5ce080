/*
 * Times two halves of a history kept as differences: diffing each snapshot against the one before,
 * and applying the differences in order to get back to the last. Both benchmarks build the same
 * snapshots outside the timed loop.
 */
#include "core/utils/ArrayUtil.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int TILES = 1000;
constexpr int STEPS = 200;

Record tile(int id, double x)
{
    return {{"ID", id},         {"x", x},        {"y", 20},           {"gridX", 1},    {"gridY", 2},
            {"childIndex", id}, {"colour", 255}, {"shape", "square"}, {"rotation", 0}, {"multiSelected", false}};
}

/// Snapshots of which each moves one tile and shares the other records with the one before.
std::vector<List> history()
{
    std::vector<List> states(1);
    for (int id = 0; id < TILES; ++id)
        states[0].push(tile(id, 0));
    // Step 1 sets record 1 to x 1, step 200 sets record 200 to x 200. STEPS has to stay below
    // TILES, or the index would run past the last tile.
    for (int step = 1; step <= STEPS; ++step) {
        states.push_back(states.back().copy());
        states.back().set(step, tile(step, step));
    }
    return states;
}

void diffHistory(benchmark::State& state)
{
    const std::vector<List> states = history();
    for (auto _ : state) {
        for (int step = 1; step <= STEPS; ++step)
            benchmark::DoNotOptimize(ArrayUtil::diff(states[step - 1], states[step]));
    }
}

void rebuildHistory(benchmark::State& state, Unchanged unchanged)
{
    const std::vector<List> states = history();
    std::vector<Value> differences;
    for (int step = 1; step <= STEPS; ++step)
        differences.push_back(ArrayUtil::diff(states[step - 1], states[step]));
    // Each difference fits only the result of the one before, so every iteration starts over from
    // the first snapshot.
    for (auto _ : state) {
        Value rebuilt = states.front();
        for (const Value& difference : differences)
            rebuilt = ArrayUtil::unDiff(rebuilt, difference, unchanged);
        benchmark::DoNotOptimize(rebuilt);
    }
}

BENCHMARK(diffHistory)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuildHistory, copied, Unchanged::Copied)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rebuildHistory, shared, Unchanged::Shared)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
