/*
 * Measures how undo, redo, resizing, recycling and bumping grow with the number of elements on a
 * workspace. Each benchmark builds a Crowd, which starts the tool, and fills it either with fill,
 * which also records a history step, or with fillTouchingBlock, which records none. The undo
 * benchmarks depend on that recorded step and go through Crowd::step, so their times include the
 * waits in it. Iteration counts are fixed because iterations change the workspace they run on.
 */
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "platform/testing/TestStage.h"
#include "tests/support/HalvexTestTool.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

// Each measurement runs at 500 and at 2000 elements: four times the elements should cost at most six times as much.

namespace velmora {
namespace {

constexpr int FEW = 500;
constexpr int MANY = 2000;

/// The framework's test tool on a 1920 by 1080 stage.
struct Crowd : TestStage {
    Crowd() : TestStage({.width = 1920, .height = 1080})
    {
        tool = make<HalvexTestTool>();
        if (!HalvexTestTool::startUp(*this))
            throw std::runtime_error("the tool did not start");
    }

    /// The elements on the workspace, shown beside the figures as proof of the work done.
    double elementsShown() const
    {
        // Children of the layer that are not elements fail the cast and are left out of the count.
        return static_cast<double>(std::ranges::count_if(space().objectLayer()->children(), [](const auto& child) {
            return static_cast<bool>(as<Halvex_Element>(child));
        }));
    }

    Halvex_Workspace& space() const { return *tool->workspace(); }

    /// That many elements, two to a cell, recorded as one drop.
    std::vector<Ref<Halvex_Element>> fill(int count)
    {
        const int columns = toInt(space().ssGrid()->maxGridX());
        std::vector<Ref<Halvex_Element>> placed;
        for (int index = 0; index < count; ++index) {
            const auto element = DisplayObject1::create<Halvex_Element>(
                tool->toolSettings()->elementClass(), space().objectLayer(),
                {{"toolTarget", tool}, {"elementSize", tool->toolSettings()->elementSize()}});
            // Halving the index puts neighbours in one cell. With 10 columns, elements 0 and 1
            // share cell (0, 0), 2 and 3 share (1, 0), and 20 and 21 begin the next row at (0, 1).
            space().ssGrid()->placeObjectByGridCoordinates(element, (index / 2) % columns, (index / 2) / columns);
            tool->multiSelector()->registerObject(element, false, false, false);
            placed.push_back(element);
        }
        // One call for the whole list, so that a single undo takes back the whole drop.
        space().addNewToHistory(placed);
        return placed;
    }

    /// A block of that many touching elements, one column wider than the grid, so that a placement bumps it whole.
    void fillTouchingBlock(int count)
    {
        // The division is changed and the grid drawn before the limits and the footprint are read,
        // so the block is laid out from values read after the change.
        tool->toolSettings()->setGridDivisionsPerElementSize(1);
        space().drawGrid();
        const Halvex_Grid& grid = *space().ssGrid();
        const double size = tool->toolSettings()->elementSize();
        // This element only serves for measuring: it is created without a parent and so never
        // joins the object layer.
        const double footprint = space().getGridWidth(DisplayObject1::create<Halvex_Element>(
            tool->toolSettings()->elementClass(), nullptr, {{"toolTarget", tool}, {"elementSize", size}}));
        // The extra column is what makes the block stick out. With a limit of 40 and a footprint
        // of 2 there are 21 columns, the last of them at 40.
        const int across = toInt(std::floor(grid.maxGridX() / footprint)) + 1;
        const int down = toInt(std::floor(grid.maxGridY() / footprint));
        for (int index = 0; index < count; ++index) {
            const auto element =
                DisplayObject1::create<Halvex_Element>(tool->toolSettings()->elementClass(), space().objectLayer(),
                                                       {{"toolTarget", tool}, {"elementSize", size}});
            // Rows wrap when the block is full: with 21 columns and 10 rows, element 210 goes back
            // to row 0, on top of element 0. The count therefore never pushes the block past the
            // bottom, only past the side.
            space().ssGrid()->placeObjectByGridCoordinates(element, (index % across) * footprint,
                                                           (index / across) % down * footprint);
            tool->multiSelector()->registerObject(element, false, false, false);
        }
    }

    /// Undo or redo, with the busy indicator's wait and the settling after it.
    void step(bool undo)
    {
        if (undo)
            tool->appHistory()->undo();
        else
            tool->appHistory()->redo();
        // Waits for the indicator to go, but for 5 s at most; the settling time follows in either
        // case.
        advanceUntil([this] { return !tool->statusArea()->visible(); }, 5s);
        advance(700ms);
    }

    Weak<HalvexTestTool> tool;
};

int elementCount(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void undoAndRedoADrop(benchmark::State& state)
{
    Crowd crowd;
    crowd.fill(elementCount(state));
    bool undo = true;
    // The drop is the last recorded step, so the first iteration undoes it and the next redoes it.
    // Six iterations end on a redo, which is why the count of shown elements is taken with the
    // drop in place; an odd number would end on an undo.
    for (auto _ : state) {
        crowd.step(undo);
        undo = !undo;
    }
    state.counters["shown"] = crowd.elementsShown();
}
BENCHMARK(undoAndRedoADrop)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(6);

void undoAndRedoAMove(benchmark::State& state)
{
    Crowd crowd;
    const auto placed = crowd.fill(elementCount(state));
    for (const auto& element : placed)
        crowd.space().ssGrid()->placeObjectByGridCoordinates(element, element->gridX() + 1, element->gridY());
    // Recorded as one step on top of the drop. Undo and redo must alternate here: a second undo in
    // a row would reach the drop and remove the elements instead of moving them.
    crowd.tool->addToHistory("move", std::vector<Ref<App_Element>>(placed.begin(), placed.end()),
                             List{"x", "y", "multiSelected"});
    bool undo = true;
    for (auto _ : state) {
        crowd.step(undo);
        undo = !undo;
    }
}
BENCHMARK(undoAndRedoAMove)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(6);

void undoARecycling(benchmark::State& state)
{
    Crowd crowd;
    crowd.fill(elementCount(state));
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs a new recycling to undo. It runs with the timing paused, along with
        // the 1500 ms given to it, and the timed undo brings the elements back for the next
        // iteration.
        crowd.tool->recycleAll();
        crowd.advance(1500ms);
        state.ResumeTiming();
        crowd.step(true);
    }
    state.counters["shown"] = crowd.elementsShown();
}
BENCHMARK(undoARecycling)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(4);

void sizeStep(benchmark::State& state)
{
    Crowd crowd;
    crowd.fill(elementCount(state));
    Halvex_Settings& settings = *crowd.tool->toolSettings();
    const double stepSize = settings.objectZoomFactorValue()->stepSize();
    bool down = true;
    for (auto _ : state) {
        // Steps down and up in turn from the current factor, so six iterations end at the starting
        // size. Nothing is painted or advanced, so only the work done within the setter is timed.
        settings.setObjectZoomFactor(settings.objectZoomFactor() + (down ? -stepSize : stepSize));
        down = !down;
    }
}
BENCHMARK(sizeStep)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(6);

/// One painted frame of every element flying to the bin.
void frameOfTheFlightToTheBin(benchmark::State& state)
{
    Crowd crowd;
    crowd.fill(elementCount(state));
    crowd.paint();
    crowd.tool->recycleAll();
    // Goes some way into the flight before timing starts. Each iteration then uses up one more
    // frame of that same flight, so many more iterations could outlast it.
    crowd.advance(300ms);
    for (auto _ : state) {
        crowd.advanceFrames(1);
        crowd.paint();
    }
}
BENCHMARK(frameOfTheFlightToTheBin)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(10);

/// The placement that bumps a block of touching elements one column back onto the grid.
void bumpATouchingBlock(benchmark::State& state)
{
    // Kept outside the loop so that the last crowd is still there for the counter. A new one is
    // needed each time because the placement moves the block back onto the grid and would leave
    // nothing to bump.
    std::optional<Crowd> crowd;
    for (auto _ : state) {
        state.PauseTiming();
        crowd.reset();
        crowd.emplace();
        crowd->fillTouchingBlock(elementCount(state));
        state.ResumeTiming();
        benchmark::DoNotOptimize(crowd->space().placeObjectsProportionally());
    }
    state.counters["bumped"] = static_cast<double>(crowd->space().bumpedOnUpdateArray().size());
}
BENCHMARK(bumpATouchingBlock)->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace velmora
