#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>

namespace velmora::older {
namespace {

/// A full screen with annotation switched on.
struct OpenPanel : TestStage {
    OpenPanel() : TestStage({.width = 1920, .height = 1080})
    {
        add<Sprite>()->addChild(layer->canvas()->editor());
        advance(1s);
        layer->toggleCanvas();
        advance(1s);
        paint();
    }

    /// Drags the thickness thumb up and down, painting each step.
    void measureThicknessSteps(benchmark::State& state)
    {
        advance(1s);
        if (!layer->canvas()->editor()->visible())
            state.SkipWithError("nothing is selected");
        click(layer->colourPicker()->myPicker()->picker());
        const Point thumb = layer->colourPicker()->myThicknessSlider()->thumb()->localToGlobal({});
        press(thumb);
        paint();
        int step = 0;
        for (auto _ : state) {
            move(thumb - Point{0, 10.0 * (++step % 3)});
            paint();
        }
    }

    Ref<kyCanvas_panel> layer = add<kyCanvas_panel>();
};

void chooseTool(benchmark::State& state)
{
    OpenPanel scene;
    const Spot buttons[] = {scene.layer->controls()->textButton, scene.layer->controls()->pencilButton};
    int choice = 0;
    for (auto _ : state) {
        scene.click(buttons[choice++ % 2]);
        scene.paint();
    }
}
BENCHMARK(chooseTool)->Unit(benchmark::kMillisecond);

void panelThicknessStepOnAShape(benchmark::State& state)
{
    OpenPanel scene;
    scene.layer->chooseTool(DrawingType::Star);
    scene.drag({300, 200}, {900, 700});
    scene.measureThicknessSteps(state);
}
BENCHMARK(panelThicknessStepOnAShape)->Unit(benchmark::kMillisecond);

void panelThicknessStepOnHandwriting(benchmark::State& state)
{
    constexpr int SEGMENTS = 5000;
    constexpr int SEGMENTS_PER_LINE = 500;
    OpenPanel scene;
    for (int line = 0; line < SEGMENTS / SEGMENTS_PER_LINE; ++line) {
        const Point start{200, 150.0 + 60 * line};
        scene.press(start);
        for (int segment = 1; segment <= SEGMENTS_PER_LINE; ++segment) {
            scene.move(start + Point{2.0 * segment + 12 * std::cos(segment / 2.0), 20 * std::sin(segment / 2.0)});
            scene.advanceFrames();
        }
        scene.release();
        scene.advance(100ms);
    }
    scene.layer->toggleSelectorMode();
    scene.measureThicknessSteps(state);
}
BENCHMARK(panelThicknessStepOnHandwriting)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::older
