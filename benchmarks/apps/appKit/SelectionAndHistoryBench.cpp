#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "benchmarks/support/Sheets.h"
#include "core/utils/XMLUtil.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestStage.h"
#include "tests/apps/appKit/ElementKitApp.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>
#include <optional>
#include <stdexcept>

// The selection and the history at the sizes a class reaches. Each measurement runs at 500 and at 2000 squares:
// four times the squares should cost at most six times as much.

namespace velmora {
namespace {

constexpr int FEW = 500;
constexpr int MANY = 2000;
constexpr int RECORDED_STEPS = 500;
constexpr int SAVED = 1000;
constexpr int SAVED_STEPS = 200;
const TestStageOptions WHOLE_SCREEN{.width = 1920, .height = 1080};
/// The marquee from the workspace's top left corner to its bottom right one takes in every square.
constexpr Point MARQUEE_START{30, 60};
constexpr Point MARQUEE_END{1900, 1070};

double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// The kit's element application on a 1920 by 1080 stage with a grid of squares 22 pixels apart.
struct Squares : TestStage {
    explicit Squares(int count) : TestStage(WHOLE_SCREEN)
    {
        startApp();
        fill(count);
    }

    void startApp()
    {
        app = make<ElementKitApp>();
        app->startOnWholeStage(*this);
    }

    /// Ends the run and opens the app again on an empty workspace.
    void restartApp()
    {
        restart(WHOLE_SCREEN);
        startApp();
    }

    void fill(int count)
    {
        app->multiSelector()->setMoveIncrement(1);
        for (int index = 0; index < count; ++index)
            app->addElement(60 + (index % 80) * 22, 80 + (index / 80) * 22);
        app->addToHistory("add");
        paint();
    }

    double selected() const { return app->numberItemsMultiSelected(); }

    double shown() const { return static_cast<double>(app->elements().size()); }

    void selectAll() { key(KeyCode::A, {.ctrl = true}); }

    void deselectAll() { key(KeyCode::ESCAPE); }

    /// A marquee held open over a corner of the workspace.
    void openMarquee()
    {
        press(MARQUEE_START);
        move(Point{200, 200});
    }

    Weak<ElementKitApp> app;
};

int squareCount(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

/// Does the work outside the timing of an iteration.
void untimed(benchmark::State& state, const std::function<void()>& work)
{
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

/// Outside the timing: lets go of the pointer if asked, notes how many squares are selected, then selects none again.
void noteSelectedAndDeselect(benchmark::State& state, Squares& squares, bool releaseFirst = false)
{
    untimed(state, [&] {
        if (releaseFirst)
            squares.release();
        state.counters["selected"] = squares.selected();
        squares.deselectAll();
    });
}

/// Times painted frames of a held pointer that goes to one point and the other in turn.
void timeFramesSwinging(benchmark::State& state, Squares& squares, const std::function<Point(bool)>& pointer)
{
    bool other = false;
    for (auto _ : state) {
        squares.move(pointer(other));
        squares.paint();
        other = !other;
    }
}

void selectAll(benchmark::State& state)
{
    Squares squares(squareCount(state));
    for (auto _ : state) {
        squares.selectAll();
        noteSelectedAndDeselect(state, squares);
    }
}
BENCHMARK(selectAll)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(6);

void deselectAll(benchmark::State& state)
{
    Squares squares(squareCount(state));
    for (auto _ : state) {
        untimed(state, [&] { squares.selectAll(); });
        squares.deselectAll();
    }
}
BENCHMARK(deselectAll)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(6);

/// A painted frame of dragging every square.
void dragFrameOfAll(benchmark::State& state)
{
    Squares squares(squareCount(state));
    squares.selectAll();
    const Ref<App_Element> first = squares.app->elements().front();
    squares.press(first);
    squares.move(Point{first->x() + 40, first->y() + 40});
    timeFramesSwinging(state, squares, [&](bool back) {
        return Point{first->x() + (back ? -20 : 20), first->y() + 10};
    });
    squares.release();
    state.counters["selected"] = squares.selected();
}
BENCHMARK(dragFrameOfAll)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(9);

/// The painted marquee frame that takes in every square at once.
void marqueeFrameTakingInAll(benchmark::State& state)
{
    Squares squares(squareCount(state));
    for (auto _ : state) {
        untimed(state, [&] { squares.openMarquee(); });
        squares.move(MARQUEE_END);
        squares.paint();
        noteSelectedAndDeselect(state, squares, true);
    }
    squares.openMarquee();
    squares.move(MARQUEE_END);
    squares.paint();
    bench::saveSheet(squares, "marqueeFrameTakingInAll-" + std::to_string(squareCount(state)));
}
BENCHMARK(marqueeFrameTakingInAll)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A painted frame of a marquee that already holds every square.
void furtherMarqueeFrame(benchmark::State& state)
{
    Squares squares(squareCount(state));
    squares.openMarquee();
    squares.move(MARQUEE_END);
    timeFramesSwinging(state, squares, [](bool wider) { return Point{wider ? 1890.0 : 1880.0, 1060}; });
    squares.release();
    state.counters["selected"] = squares.selected();
}
BENCHMARK(furtherMarqueeFrame)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(9);

/// The copy button on what a marquee over the upper rows selects: some 1200 of 2000, all of 500.
void copyTheSelection(benchmark::State& state)
{
    std::optional<Squares> squares;
    double copied = 0;
    for (auto _ : state) {
        double before = 0;
        untimed(state, [&] {
            squares.reset();
            squares.emplace(squareCount(state));
            squares->drag(MARQUEE_START, Point{1900, 392});
            before = squares->shown();
        });
        squares->click(squares->app->multiSelector()->copyButton());
        untimed(state, [&] { copied = squares->shown() - before; });
    }
    state.counters["copied"] = copied;
}
BENCHMARK(copyTheSelection)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One history step of a moved square; the heap that 500 of them add is shown in MB.
void recordAStep(benchmark::State& state)
{
    const int count = squareCount(state);
    Squares squares(count);
    const std::vector<Ref<App_Element>> all = squares.app->elements();
    const double heapBefore = heapMegabytes();
    int step = 0;
    for (auto _ : state) {
        const Ref<App_Element>& moved = all[static_cast<std::size_t>(step * 7 % count)];
        moved->setX(moved->x() + 1);
        squares.app->addToHistory("move", List{moved});
        ++step;
    }
    state.counters["MB"] = heapMegabytes() - heapBefore;
    state.counters["steps"] = static_cast<double>(squares.app->appHistory()->historyArray().size());
}
BENCHMARK(recordAStep)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(RECORDED_STEPS);

/// The squares, each moved a few times over 200 recorded steps.
void recordSteps(Squares& squares, int count)
{
    const std::vector<Ref<App_Element>> all = squares.app->elements();
    for (int step = 0; step < SAVED_STEPS; ++step) {
        all[static_cast<std::size_t>(step * 13 % count)]->setY(300 + step);
        squares.app->addToHistory("move");
    }
}

/// The three document sizes, three times each, in processor time.
void atEachDocumentSize(benchmark::internal::Benchmark* bench)
{
    bench->Arg(FEW)->Arg(SAVED)->Arg(MANY)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
}

/// The document with 200 steps as a save writes it, in processor time.
void saveWithTwoHundredSteps(benchmark::State& state)
{
    const int count = squareCount(state);
    Squares squares(count);
    recordSteps(squares, count);
    std::size_t length = 0;
    for (auto _ : state)
        length = squares.app->appHistory()->buildDocument().toXMLString().size();
    state.counters["kB"] = static_cast<double>(length) / 1024;
}
BENCHMARK(saveWithTwoHundredSteps)->Apply(atEachDocumentSize);

/// Dropping that document on a fresh start and 3 s of frames after it, in processor time.
void openWithTwoHundredSteps(benchmark::State& state)
{
    const int count = squareCount(state);
    Squares squares(count);
    recordSteps(squares, count);
    const std::string text = squares.app->appHistory()->buildDocument().toXMLString();
    if (!XMLUtilMobile::documentsDir().createDirectory())
        throw std::runtime_error("no documents folder");
    const File file = XMLUtilMobile::documentsDir().resolvePath("big.xml");
    if (!file.writeText(text))
        throw std::runtime_error("the document was not written");
    for (auto _ : state) {
        state.PauseTiming();
        squares.restartApp();
        state.ResumeTiming();
        if (!squares.dropFiles({600, 400}, {file.nativePath()}))
            throw std::runtime_error("the document was not taken");
        squares.advance(3s);
    }
    state.counters["shown"] = squares.shown();
    state.counters["entries"] = static_cast<double>(squares.app->appHistory()->historyArray().size());
}
BENCHMARK(openWithTwoHundredSteps)->Apply(atEachDocumentSize);

} // namespace
} // namespace velmora
