/*
 * Times making 500 fitted labels, and repainting them when their sheet changes scale. Both use the
 * same sheet; the second makes it once, before the timing.
 */
#include "core/display/DisplayObject1.h"
#include "core/text/TextFieldFitted1.h"
#include "platform/display/Sprite.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int labelCount = 500;

Ref<Sprite> fittedLabels()
{
    const Ref<Sprite> sheet = make<Sprite>();
    for (int i = 0; i < labelCount; ++i) {
        // Twenty-five labels to a row: label 137 is in column 12 of row 5, at x 600 and y 150.
        DisplayObject1::create<TextFieldFitted1>(
            sheet,
            {{"x", i % 25 * 50}, {"y", i / 25 * 30}, {"width", 48}, {"height", 28}, {"text", std::to_string(i)}});
    }
    return sheet;
}

void make500FittedLabels(benchmark::State& state)
{
    const TestStage stage;
    for (auto _ : state)
        benchmark::DoNotOptimize(fittedLabels());
}
BENCHMARK(make500FittedLabels)->Unit(benchmark::kMillisecond);

void paint500LabelsAtANewScale(benchmark::State& state)
{
    TestStage stage;
    const Ref<Sprite> sheet = fittedLabels();
    stage.stage()->addChild(sheet);
    int step = 0;
    for (auto _ : state) {
        // Runs from 0.998 down to 0.902 and is 1 at each fiftieth step, so no two paints in a row
        // share a scale.
        const double scale = 1 - ++step % 50 * 0.002;
        sheet->assign({{"scaleX", scale}, {"scaleY", scale}});
        stage.paint();
    }
}
BENCHMARK(paint500LabelsAtANewScale)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
