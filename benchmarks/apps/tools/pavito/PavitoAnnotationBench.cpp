// Saving and opening a tile document that carries a handwritten page.

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/DrawingLayer.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/history/App_History.h"
#include "apps/tools/pavito/Pavito.h"
#include "platform/testing/TestStage.h"
#include "platform/xml/XML.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace velmora {
namespace {

// At 200 segments a stroke this makes 100 strokes, in 20 rows of five. The last row starts at y =
// 120 + 19 * 40 = 880 and the last column at x = 300 + 4 * 320 = 1580, so the page fits the 1920
// by 1080 stage.
constexpr std::size_t PAGE_SEGMENTS = 20'000;
constexpr int SEGMENTS_PER_STROKE = 200;
constexpr int STROKES_PER_ROW = 5;
constexpr Point PAGE_TOP_LEFT{300, 120};
constexpr double ROW_HEIGHT = 40;
constexpr double STROKE_WIDTH = 320;
/// Opening waits before it reads the file and lets the pictures and drawings come in; all of that is measured.
constexpr Milliseconds OPENING_SPAN = 8s;

/// The tile tool on a full-HD screen, a colour set chosen, and a page of handwriting over the workspace.
struct WrittenPage : TestStage {
    WrittenPage() : TestStage({.width = 1920, .height = 1080})
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
        // The canvas is opened before draw mode is switched on, and each gets a second to settle
        // before the pointer writes.
        app->annotationLayer()->toggleCanvas();
        advance(1s);
        app->annotationLayer()->toggleDrawMode();
        advance(1s);
        for (std::size_t stroke = 0; stroke * SEGMENTS_PER_STROKE < PAGE_SEGMENTS; ++stroke)
            writeStroke(strokeStart(stroke));
        advance(1s);
    }

    static Point strokeStart(std::size_t stroke)
    {
        const auto row = static_cast<double>(stroke / STROKES_PER_ROW);
        const auto column = static_cast<double>(stroke % STROKES_PER_ROW);
        return PAGE_TOP_LEFT + Point{column * STROKE_WIDTH, row * ROW_HEIGHT};
    }

    void writeStroke(Point start)
    {
        press(start);
        advanceFrames();
        for (int segment = 1; segment <= SEGMENTS_PER_STROKE; ++segment) {
            // A wave 300 wide and 12 to either side of its line: within the 320 between columns
            // and the 40 between rows, so strokes do not run into each other. Segment 1 ends about
            // (1.5, 3.9) from the start.
            move(start + Point{1.5 * segment, 12 * std::sin(segment / 3.0)});
            // A frame after each move keeps the moves apart instead of letting them arrive
            // together.
            advanceFrames();
        }
        release();
        advance(100ms);
    }

    std::size_t segments() const
    {
        std::size_t count = 0;
        // Adds up the path points held by the canvas's valid layers; both benchmarks check their
        // page by this sum.
        for (const Ref<older::kyCanvas_Layer>& drawing : app->annotationLayer()->canvas()->allValidLayers())
            count += drawing->drawingLayer()->pathPointsArray().size();
        return count;
    }

    Weak<Pavito> app;
};

void saveAWrittenPage(benchmark::State& state)
{
    WrittenPage page;
    // A page with too few segments would give a flattering time, so it is reported as an error
    // before anything is timed.
    if (page.segments() < PAGE_SEGMENTS) {
        state.SkipWithError("the page does not hold all its segments");
        return;
    }
    std::size_t length = 0;
    for (auto _ : state)
        length = page.app->appHistory()->buildDocument().toXMLString().size();
    state.counters["MB"] = static_cast<double>(length) / (1 << 20);
    state.counters["segments"] = static_cast<double>(page.segments());
}
BENCHMARK(saveAWrittenPage)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The saved text is read, checked and opened over the cleared page, until the drawings are back.
void openAWrittenPage(benchmark::State& state)
{
    WrittenPage page;
    // Counted before the first clearing, as the measure for what must come back.
    const std::size_t written = page.segments();
    const std::string saved = page.app->appHistory()->buildDocument().toXMLString();
    for (auto _ : state) {
        state.PauseTiming();
        page.app->annotationLayer()->clearEverything();
        page.advance(1s);
        // Strokes left over from before would be counted as opened ones, so an uncleared page ends
        // the run. After SkipWithError the loop has to be left explicitly, hence the return.
        if (page.segments() != 0) {
            state.SkipWithError("the page was not cleared");
            return;
        }
        state.ResumeTiming();
        const std::optional<XML> document = XML::parse(saved);
        if (!document) {
            state.SkipWithError("the saved text does not read back");
            return;
        }
        // Hands the document over; the drawings come in during the advance that follows, so both
        // belong to the timing.
        page.app->appHistory()->checkWindowSize(*document);
        page.advance(OPENING_SPAN);
    }
    state.counters["segments"] = static_cast<double>(page.segments());
    // Checks the page after the last iteration: it must have been full when saved and hold exactly
    // as many segments now.
    if (written < PAGE_SEGMENTS || page.segments() != written)
        state.SkipWithError("the opened page lacks segments");
}
BENCHMARK(openAWrittenPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace velmora
