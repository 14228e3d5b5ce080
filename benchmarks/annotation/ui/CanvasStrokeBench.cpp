// The pen, the eraser and a drag on a full whiteboard page: each iteration is one frame, painting included.

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/drawings/DrawingType.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace velmora::older {
namespace {

/// A handwritten page: rows of wavy strokes from left to right, one segment a frame (and a dot where each begins).
constexpr int PAGE_SEGMENTS = 20'000;
constexpr int SEGMENTS_PER_STROKE = 200;
constexpr int STROKES_PER_ROW = 5;
constexpr double ROW_HEIGHT = 46;
constexpr Point PAGE_TOP_LEFT{200, 60};
constexpr double STROKE_GAP = 20;
constexpr double SEGMENT_ADVANCE = 1.5;
constexpr double WAVE_HEIGHT = 12;

/// The pen's own stroke in the measured frames is kept to a length that a hand writes in one go.
constexpr int LIVE_STROKE_SEGMENTS = 150;
constexpr double ERASER_STEP = 4;
/// Where the pen crosses nothing drawn.
constexpr Point MARGIN_BELOW_PAGE{200, 1010};

/// A point of a stroke that begins at `start`.
Point alongStroke(Point start, int segment)
{
    return start +
           Point{SEGMENT_ADVANCE * segment + 4 * std::cos(segment / 2.0), WAVE_HEIGHT * std::sin(segment / 3.0)};
}

/// A scribble that goes round and round, drifting slowly to the right.
Point loopingStroke(Point start, int segment)
{
    constexpr double RADIUS = 200;
    constexpr double TURN_PER_SEGMENT = 0.03;
    const double angle = TURN_PER_SEGMENT * segment;
    return start + Point{0.3 * segment + RADIUS * std::sin(angle), RADIUS * (1 - std::cos(angle))};
}

Point strokeStart(int stroke)
{
    const int row = stroke / STROKES_PER_ROW;
    const int column = stroke % STROKES_PER_ROW;
    const double strokeWidth = SEGMENT_ADVANCE * SEGMENTS_PER_STROKE + STROKE_GAP;
    return PAGE_TOP_LEFT + Point{column * strokeWidth, row * ROW_HEIGHT};
}

/// A full-HD screen with annotation on and the pencil chosen.
struct Whiteboard : TestStage {
    Whiteboard() : TestStage({.width = 1920, .height = 1080})
    {
        add<Sprite>()->addChild(layer->canvas()->editor());
        advance(1s);
        layer->toggleCanvas();
        advance(1s);
        paint();
    }

    void settle()
    {
        advance(700ms);
        paint();
    }

    /// Writes the page with the pen, as a hand would, and leaves the pen chosen.
    void writePage(benchmark::State& state)
    {
        layer->toggleDrawMode();
        for (int stroke = 0; stroke < PAGE_SEGMENTS / SEGMENTS_PER_STROKE; ++stroke) {
            const Point start = strokeStart(stroke);
            press(start);
            for (int segment = 1; segment <= SEGMENTS_PER_STROKE; ++segment) {
                move(alongStroke(start, segment));
                advanceFrames();
            }
            release();
            advance(100ms);
        }
        settle();
        if (layer->canvas()->layer()->drawingLayer()->pathPointsArray().size() < PAGE_SEGMENTS)
            state.SkipWithError("the page does not hold all its segments");
    }

    /// Frames of the pen, each stroke beginning again at `start` when it has reached its length.
    using Path = Point (*)(Point start, int segment);

    void measurePen(benchmark::State& state, Point start, int strokeLength = LIVE_STROKE_SEGMENTS,
                    Path path = alongStroke)
    {
        int segment = 0;
        press(start);
        advanceFrames();
        paint();
        for (auto _ : state) {
            if (++segment > strokeLength) {
                state.PauseTiming();
                release();
                advance(100ms);
                press(start);
                advanceFrames();
                paint();
                segment = 1;
                state.ResumeTiming();
            }
            move(path(start, segment));
            advanceFrames();
            paint();
        }
        release();
    }

    Ref<kyCanvas_panel> layer = add<kyCanvas_panel>(1920, 1080, 0xFFFFFF);
};

void penFrameOnAnEmptyPage(benchmark::State& state)
{
    Whiteboard board;
    board.layer->toggleDrawMode();
    board.settle();
    board.measurePen(state, MARGIN_BELOW_PAGE);
}
BENCHMARK(penFrameOnAnEmptyPage)->Unit(benchmark::kMillisecond);

void penFrameOnAWrittenPage(benchmark::State& state)
{
    Whiteboard board;
    board.writePage(state);
    board.measurePen(state, MARGIN_BELOW_PAGE);
}
BENCHMARK(penFrameOnAWrittenPage)->Unit(benchmark::kMillisecond);

/// One long stroke across the page, without lifting the pen: each iteration is one of its frames.
void penFrameInOneLongStroke(benchmark::State& state)
{
    Whiteboard board;
    board.layer->toggleDrawMode();
    board.settle();
    const int length = static_cast<int>(state.range(0));
    board.measurePen(state, {300, 300}, length, loopingStroke);
}
// As many iterations as the stroke has segments, so that the figure is the mean over one whole stroke.
BENCHMARK(penFrameInOneLongStroke)->Unit(benchmark::kMillisecond)->Arg(500)->Iterations(500);
BENCHMARK(penFrameInOneLongStroke)->Unit(benchmark::kMillisecond)->Arg(2000)->Iterations(2000);

/// The pen writes over the middle of the page, on top of a stroke already there.
void penFrameOverTheWriting(benchmark::State& state)
{
    Whiteboard board;
    board.writePage(state);
    board.measurePen(state, strokeStart(PAGE_SEGMENTS / SEGMENTS_PER_STROKE / 2));
}
BENCHMARK(penFrameOverTheWriting)->Unit(benchmark::kMillisecond);

/// The eraser sweeps along the rows of writing, each frame taking away what lies under it.
void eraserFrameOnAWrittenPage(benchmark::State& state)
{
    Whiteboard board;
    board.writePage(state);
    board.layer->toggleEraseMode();
    board.settle();

    const double rowLength = (SEGMENT_ADVANCE * SEGMENTS_PER_STROKE + STROKE_GAP) * STROKES_PER_ROW;
    const int stepsPerRow = static_cast<int>(rowLength / ERASER_STEP);
    int step = 0;
    int row = 0;
    board.press(PAGE_TOP_LEFT);
    board.advanceFrames();
    for (auto _ : state) {
        if (++step > stepsPerRow) {
            state.PauseTiming();
            board.release();
            board.advance(100ms);
            row = (row + 1) % (PAGE_SEGMENTS / SEGMENTS_PER_STROKE / STROKES_PER_ROW);
            step = 0;
            board.press(PAGE_TOP_LEFT + Point{0, row * ROW_HEIGHT});
            board.advanceFrames();
            board.paint();
            state.ResumeTiming();
        }
        board.move(PAGE_TOP_LEFT + Point{step * ERASER_STEP, row * ROW_HEIGHT});
        board.advanceFrames();
        board.paint();
    }
    board.release();
}
// Bounded so that the sweeps stay on writing that is still there.
BENCHMARK(eraserFrameOnAWrittenPage)->Unit(benchmark::kMillisecond)->Iterations(1500);

/// A filled rectangle lies beneath the whole page of writing; it is held in the margin and moved about.
void dragFrameBeneathAWrittenPage(benchmark::State& state)
{
    Whiteboard board;
    board.layer->chooseTool(DrawingType::Rectangle);
    board.settle();
    board.drag({100, 30}, {1820, 980}, {}, 8);
    board.settle();
    board.writePage(state);
    board.layer->toggleSelectorMode();
    board.settle();

    const Point hold{140, 500};
    board.press(hold);
    board.advanceFrames();
    board.paint();
    if (board.layer->canvas()->layer()->drawType() != DrawingType::Rectangle)
        state.SkipWithError("the rectangle was not picked up");
    int step = 0;
    for (auto _ : state) {
        ++step;
        board.move(hold + Point{4.0 * (step % 20), 3.0 * (step % 7)});
        board.advanceFrames();
        board.paint();
    }
    board.release();
}
BENCHMARK(dragFrameBeneathAWrittenPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::older
