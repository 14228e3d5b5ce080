/*
 * Times putting a thousand rounded rectangles on a fresh layer in two ways: building each from its
 * list of properties, and cloning one finished source. Both loops make the layer inside the
 * iteration and let go of it at the end, so freeing is counted together with creation.
 */
#include "core/display/shapes/RoundedRectangle1.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int COUNT = 1000;

Ref<RoundedRectangle1> createTile(const Ref<Sprite1>& layer, double x)
{
    return DisplayObject1::create<RoundedRectangle1>(layer, {{"x", x},
                                                             {"drawWidth", 40},
                                                             {"drawHeight", 40},
                                                             {"fillColour", 0xFF0000},
                                                             {"outlineThickness", 1},
                                                             {"outlineColour", 0x333333}});
}

/// Budget for each of these, freeing included: 10 ms.
void createThousandRoundedRectangles(benchmark::State& state)
{
    for ([[maybe_unused]] auto run : state) {
        const auto layer = make<Sprite1>();
        for (int i = 0; i < COUNT; ++i)
            createTile(layer, i);
    }
}
BENCHMARK(createThousandRoundedRectangles)->Unit(benchmark::kMillisecond);

void cloneThousandRoundedRectangles(benchmark::State& state)
{
    // Built once before the timing and on no layer, so the loop pays for the clones alone and the
    // source is not among them.
    const auto source = createTile(nullptr, 0);
    for ([[maybe_unused]] auto run : state) {
        const auto layer = make<Sprite1>();
        for (int i = 0; i < COUNT; ++i)
            source->clone(layer, {{"x", i}});
    }
}
BENCHMARK(cloneThousandRoundedRectangles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
