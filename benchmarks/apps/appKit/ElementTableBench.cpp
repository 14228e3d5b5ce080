#include "apps/appKit/App_Element.h"
#include "platform/testing/TestStage.h"
#include "tests/support/KitTestApp.h"

#include <benchmark/benchmark.h>

// Making an element takes its place at the end of the table of all elements. It costs the same whether the table
// holds a few hundred elements or a whole term's worth of copies, undone steps and recycled ones.

namespace velmora {
namespace {

constexpr int MADE = 2000;

/// One element made and then withdrawn again, as a copy in flight is, with that many elements in the table.
void makeAnElement(benchmark::State& state)
{
    TestStage stage;
    App_Element::resetElementsArray();
    std::vector<Ref<App_Element>> kept;
    for (int index = 0; index < state.range(0); ++index)
        kept.push_back(make<KitTestElement>());
    for ([[maybe_unused]] auto run : state)
        make<KitTestElement>()->freeLastSpot();
    state.counters["table"] = static_cast<double>(App_Element::elementsArray().size());
}
BENCHMARK(makeAnElement)->Arg(500)->Arg(50000)->Unit(benchmark::kMicrosecond)->Iterations(MADE);

} // namespace
} // namespace velmora
