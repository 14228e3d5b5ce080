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

    /// Drags the thumb of a slider of the outline picker back and forth by `step`, painting each step.
    void measureSliderSteps(benchmark::State& state, Ref<Slider> (OutlinePickerButton::*slider)() const, Point step)
    {
        advance(1s);
        if (!layer->canvas()->editor()->visible())
            state.SkipWithError("nothing is selected");
        click(layer->colourPicker()->myPicker()->picker());
        const Point thumb = ((*layer->colourPicker()).*slider)()->thumb()->localToGlobal({});
        press(thumb);
        paint();
        int steps = 0;
        for (auto _ : state) {
            move(thumb + step * (++steps % 3));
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

/// The thickness slider stands at a quarter of its range, the transparency slider lies at its opaque end.
constexpr auto THICKNESS = &OutlinePickerButton::myThicknessSlider;
constexpr Point THINNER{0, 10};
constexpr auto TRANSPARENCY = &OutlinePickerButton::myAlphaSlider;
constexpr Point CLEARER{-10, 0};

/// A selected star.
void drawAShape(OpenPanel& scene)
{
    scene.layer->chooseTool(DrawingType::Star);
    scene.drag({300, 200}, {900, 700});
}

/// A selected freehand drawing of 5,000 segments.
void writeByHand(OpenPanel& scene)
{
    constexpr int SEGMENTS = 5000;
    constexpr int SEGMENTS_PER_LINE = 500;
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
}

/// Steps one slider of the open panel's outline picker over what `draw` put on the canvas.
void measurePanelSlider(benchmark::State& state, void (*draw)(OpenPanel&),
                        Ref<Slider> (OutlinePickerButton::*slider)() const, Point step)
{
    OpenPanel scene;
    draw(scene);
    scene.measureSliderSteps(state, slider, step);
}

void panelThicknessStepOnAShape(benchmark::State& state)
{
    measurePanelSlider(state, drawAShape, THICKNESS, THINNER);
}
void panelTransparencyStepOnAShape(benchmark::State& state)
{
    measurePanelSlider(state, drawAShape, TRANSPARENCY, CLEARER);
}
void panelThicknessStepOnHandwriting(benchmark::State& state)
{
    measurePanelSlider(state, writeByHand, THICKNESS, THINNER);
}
void panelTransparencyStepOnHandwriting(benchmark::State& state)
{
    measurePanelSlider(state, writeByHand, TRANSPARENCY, CLEARER);
}
BENCHMARK(panelThicknessStepOnAShape)->Unit(benchmark::kMillisecond);
BENCHMARK(panelTransparencyStepOnAShape)->Unit(benchmark::kMillisecond);
BENCHMARK(panelThicknessStepOnHandwriting)->Unit(benchmark::kMillisecond);
BENCHMARK(panelTransparencyStepOnHandwriting)->Unit(benchmark::kMillisecond);

/// A full screen whose workspace is a sprite that moves at each step; with the argument 1 the annotation layer lies
/// above it, switched off as a program starts, so its panel, rows, pickers and overlays are all hidden.
struct Workspace : TestStage {
    explicit Workspace(bool withAnnotation) : TestStage({.width = 1920, .height = 1080})
    {
        workspace->graphics().beginFill(0x3366CC);
        workspace->graphics().drawRect(0, 0, 1800, 1000);
        workspace->graphics().endFill();
        if (withAnnotation) {
            const auto layer = add<kyCanvas_panel>();
            add<Sprite>()->addChild(layer->canvas()->editor());
        }
        advance(1s);
        paint();
    }

    Ref<Sprite> workspace = add<Sprite>();
};

void paintingBesideHiddenControls(benchmark::State& state)
{
    Workspace scene(state.range(0) != 0);
    int step = 0;
    for (auto _ : state) {
        scene.workspace->setX(++step % 2);
        scene.paint();
    }
}
BENCHMARK(paintingBesideHiddenControls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// Presses where the tool panel and its rows would lie.
void hitTestsOverHiddenControls(benchmark::State& state)
{
    Workspace scene(state.range(0) != 0);
    const Point places[] = {{960, 1040}, {700, 800}, {1100, 1040}, {20, 20}};
    int place = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.stage()->pointerTargetAt(places[place++ % 4]));
}
BENCHMARK(hitTestsOverHiddenControls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora::older
