/*
 * Times one pointer step on an editor control, from the move to the finished painting, while a
 * single drawing is selected. A benchmark builds its own SelectedDrawing, puts a shape or
 * handwriting on the canvas, and hands measureSteps a control, a stride and a function that reads
 * the property the control changes. Comparing that reading before and after the loop shows whether
 * the drag took hold. The drawing has to be selected first, since measureSteps skips the run when
 * the editor or the control is hidden.
 */
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/kyPickerSimple.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "benchmarks/support/Sheets.h"
#include "platform/controls/Slider.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>

namespace velmora::older {
namespace {

using Handles = kyCanvas_EditorResizers;

/// A full screen with annotation switched on, and one drawing selected in the editor.
struct SelectedDrawing : TestStage {
    SelectedDrawing() : TestStage({.width = 1920, .height = 1080})
    {
        // The panel already exists here, because its member initialiser runs before this body.
        add<Sprite>()->addChild(editor());
        advance(1s);
        layer->toggleCanvas();
        advance(1s);
    }

    Ref<kyCanvas_Editor> editor() const { return layer->canvas()->editor(); }

    // Drags out a box of 400 by 350. A text field needs more: text is typed into it and selector
    // mode is switched on, while the other shapes are done after the drag.
    void drawShape(DrawingType type)
    {
        layer->chooseTool(type);
        advance(1s);
        drag(Point{600, 300}, Point{1000, 650});
        advance(1s);
        if (type != DrawingType::Textfield)
            return;
        // `this->` is needed because the parameter `type` hides the inherited function of that
        // name.
        this->type("Abc");
        layer->toggleSelectorMode();
        advance(1s);
    }

    /// Handwriting of that many segments, in rows of a few hundred, then selected.
    void drawHandwriting(int segments)
    {
        constexpr int SEGMENTS_PER_LINE = 500;
        // Lines are written whole, so the count is rounded up: 5000 segments give ten lines, 5001
        // would give eleven, which is 5500 segments.
        for (int line = 0; line * SEGMENTS_PER_LINE < segments; ++line) {
            const Point start{200, 150.0 + 60 * line};
            press(start);
            for (int segment = 1; segment <= SEGMENTS_PER_LINE; ++segment) {
                move(start + Point{2.0 * segment + 12 * std::cos(segment / 2.0), 20 * std::sin(segment / 2.0)});
                advanceFrames();
            }
            release();
            advance(100ms);
        }
        layer->toggleSelectorMode();
        advance(1s);
    }

    /// Holds the control and moves it back and forth, painting each step; `observed` reads what the steps change. The
    /// last step's screen is the sheet of that name.
    void measureSteps(benchmark::State& state, const std::string& sheet, const Ref<DisplayObject>& control,
                      Point stride, const std::function<double()>& observed)
    {
        // Checked before the press, so that a skipped run leaves no pointer held down and never
        // enters the timed loop.
        if (!editor()->visible() || !control->visible()) {
            state.SkipWithError("the control does not show");
            return;
        }
        paint();
        const double before = observed();
        const Point from = Spot::pointOn(control);
        press(from);
        int step = 0;
        for (auto _ : state) {
            // The factor runs 2, 3, 1, 2 and so on, never 0 and never the same twice running, so
            // each iteration has a new position to paint. A stride of {10, 6} gives the offsets
            // {20, 12}, {30, 18} and {10, 6}, counted from the press point, so the control does
            // not drift.
            move(from + stride * (1 + ++step % 3));
            paint();
        }
        // Ends one stride out whatever the iteration count, so the pointer's place on the sheet
        // and in the comparison below does not depend on how many steps ran.
        move(from + stride);
        bench::saveSheet(*this, sheet);
        release();
        if (observed() == before)
            state.SkipWithError("the steps changed nothing");
    }

    double selectedWidth() const { return editor()->currentLayer()->getBounds(stage().get()).width; }
    double selectedHeadX() const { return editor()->currentLayer()->head().x; }
    double selectedThickness() const { return editor()->currentLayer()->thickness(); }
    double selectedAlpha() const { return editor()->currentLayer()->outlineAlpha(); }

    Handles& handles() const { return *editor()->resizerLayer(); }

    Ref<kyCanvas_panel> layer = add<kyCanvas_panel>();
};

// The benchmark argument is an index into this table, so reordering it changes which shape an
// argument stands for.
constexpr DrawingType BOX_SHAPES[] = {
    DrawingType::Rectangle,     DrawingType::Oval,          DrawingType::Star,           DrawingType::Grid,
    DrawingType::PerfectSquare, DrawingType::PerfectCircle, DrawingType::RegularPolygon, DrawingType::Textfield};
constexpr DrawingType LINE_SHAPES[] = {DrawingType::Line,  DrawingType::Arrow, DrawingType::NumberLine,
                                       DrawingType::Ruler, DrawingType::Hop,   DrawingType::Triangle};

void boxHandleStep(benchmark::State& state)
{
    const DrawingType type = BOX_SHAPES[state.range(0)];
    state.SetLabel(std::string(toText(type)));
    SelectedDrawing scene;
    scene.drawShape(type);
    scene.measureSteps(state, "boxHandleStep-" + std::string(toText(type)), scene.handles().boxResizer(Handles::BR),
                       {10, 6}, [&] { return scene.selectedWidth(); });
}
// DenseRange includes its upper end, hence the minus one: eight shapes give the arguments 0 to 7.
BENCHMARK(boxHandleStep)->DenseRange(0, std::size(BOX_SHAPES) - 1)->Unit(benchmark::kMillisecond);

void lineHandleStep(benchmark::State& state)
{
    const DrawingType type = LINE_SHAPES[state.range(0)];
    state.SetLabel(std::string(toText(type)));
    SelectedDrawing scene;
    scene.drawShape(type);
    scene.measureSteps(state, "lineHandleStep-" + std::string(toText(type)), scene.handles().resizerHead(), {10, 6},
                       [&] { return scene.selectedHeadX(); });
}
BENCHMARK(lineHandleStep)->DenseRange(0, std::size(LINE_SHAPES) - 1)->Unit(benchmark::kMillisecond);

/// Opens the editor's picker on the selected drawing and times steps of its thickness slider (argument 0) or its
/// transparency slider (argument 1).
void measureEditorSliderSteps(benchmark::State& state, const std::string& name, SelectedDrawing& scene)
{
    const bool thickness = state.range(0) == 0;
    const std::string label = thickness ? "thickness" : "transparency";
    state.SetLabel(label);
    const auto picker = scene.editor()->picker();
    // Opens the picker before the steps, because measureSteps skips a control that does not show.
    scene.click(picker->myPicker()->picker());
    scene.advance(100ms);
    const auto slider = thickness ? picker->myThicknessSlider() : picker->myAlphaSlider();
    // The thickness thumb is held 4, 8 or 12 above its start, the transparency thumb 15, 30 or 45
    // to the left of it.
    scene.measureSteps(state, name + "-" + label, slider->thumb(), thickness ? Point{0, -4} : Point{-15, 0},
                       [&] { return thickness ? scene.selectedThickness() : scene.selectedAlpha(); });
}

/// Handwriting has no resize handles; its costly steps are those of the editor's thickness and transparency sliders.
void editorSliderStepOnHandwriting(benchmark::State& state)
{
    constexpr int SEGMENTS = 5000;
    SelectedDrawing scene;
    scene.drawHandwriting(SEGMENTS);
    measureEditorSliderSteps(state, "editorSliderStepOnHandwriting", scene);
}
BENCHMARK(editorSliderStepOnHandwriting)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void editorSliderStepOnAShape(benchmark::State& state)
{
    SelectedDrawing scene;
    scene.drawShape(DrawingType::Star);
    measureEditorSliderSteps(state, "editorSliderStepOnAShape", scene);
}
BENCHMARK(editorSliderStepOnAShape)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::older
