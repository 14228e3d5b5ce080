#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "platform/testing/TestStage.h"
#include "platform/xml/XML.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <stdexcept>

// The history of the tile tool at a class's size. Budget: 2000 tiles and 500 steps that each move one tile add
// under 100 MB to the heap, and one step is recorded in under 5 ms. With 1000 tiles and 200 steps, a save and an
// open take under 1 s of processor time each, and at 500, 1000 and 2000 tiles they grow no faster than the file.

namespace velmora {
namespace {

const TestStageOptions WHOLE_SCREEN{.width = 1920, .height = 1080};
constexpr int TILES = 2000;
constexpr int STEPS = 500;
constexpr int TILES_PER_BLOCK = 100;
constexpr int SAVED_STEPS = 200;

double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// The tile tool on a 1920 by 1080 stage, past its opening dialog, with nothing on the workspace yet.
struct EmptyTileTool : TestStage {
    EmptyTileTool() : TestStage(WHOLE_SCREEN) { startApp(); }

    /// Ends the run and starts the tool again.
    void restartApp()
    {
        restart(WHOLE_SCREEN);
        startApp();
    }

    void startApp()
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
    }

    /// Tiles from the drawer in blocks of a hundred, as a class drags them in.
    void fill(int count)
    {
        app->toolSettings()->setMultiplier(TILES_PER_BLOCK);
        for (int block = 0; block < count / TILES_PER_BLOCK; ++block) {
            app->tileWorkspace()->addTileFromPosition(static_cast<unsigned>(block % 6) + 1);
            advance(50ms);
        }
        advance(200ms);
    }

    /// The tiles on the workspace; the drawer's cloners are elements too, but no step moves them.
    std::vector<Ref<App_Element>> tiles() const
    {
        std::vector<Ref<App_Element>> placed;
        for (const Ref<DisplayObject>& child : app->workspaceTarget()->objectLayer()->children()) {
            if (const Ref<App_Element> tile = as<App_Element>(child))
                placed.push_back(tile);
        }
        return placed;
    }

    Weak<Pavito> app;
};

/// One step that moves one tile. "MB" is what the tiles and all the steps add to the heap of the started tool.
void recordATileStep(benchmark::State& state)
{
    EmptyTileTool tool;
    const double heapBefore = heapMegabytes();
    tool.fill(TILES);
    const double heapWithTiles = heapMegabytes();
    const std::vector<Ref<App_Element>> tiles = tool.tiles();
    std::size_t step = 0;
    for (auto _ : state) {
        const Ref<App_Element>& moved = tiles[step * 7 % tiles.size()];
        moved->setX(moved->x() + 1);
        tool.app->addToHistory("move", List{moved});
        ++step;
    }
    const double heapAfter = heapMegabytes();
    state.counters["MB"] = heapAfter - heapBefore;
    state.counters["stepsMB"] = heapAfter - heapWithTiles;
    state.counters["tiles"] = static_cast<double>(tiles.size());
    state.counters["entries"] = static_cast<double>(tool.app->appHistory()->historyArray().size());
}
BENCHMARK(recordATileStep)->Unit(benchmark::kMillisecond)->Iterations(STEPS);

int tileCount(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

/// The tiles, each moved a few times over 200 recorded steps.
void recordSteps(EmptyTileTool& tool)
{
    const std::vector<Ref<App_Element>> tiles = tool.tiles();
    for (std::size_t step = 0; step < SAVED_STEPS; ++step) {
        const Ref<App_Element>& moved = tiles[step * 13 % tiles.size()];
        moved->setY(moved->y() + 25);
        tool.app->addToHistory("move", List{moved});
    }
}

/// Documents of 500, 1,000 and 2,000 tiles, timed in processor time over three runs.
void atThreeDocumentSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
}

/// The document text that a save writes, in processor time.
void saveTilesWithTwoHundredSteps(benchmark::State& state)
{
    EmptyTileTool tool;
    tool.fill(tileCount(state));
    recordSteps(tool);
    std::size_t length = 0;
    for (auto _ : state)
        length = tool.app->appHistory()->buildDocument().toXMLString().size();
    state.counters["kB"] = static_cast<double>(length) / 1024;
}
BENCHMARK(saveTilesWithTwoHundredSteps)->Apply(atThreeDocumentSizes);

/// Reading that text and loading it into a freshly started tool until the busy indicator has gone, in processor time.
void openTilesWithTwoHundredSteps(benchmark::State& state)
{
    EmptyTileTool tool;
    tool.fill(tileCount(state));
    recordSteps(tool);
    const std::string text = tool.app->appHistory()->buildDocument().toXMLString();
    for (auto _ : state) {
        state.PauseTiming();
        tool.restartApp();
        state.ResumeTiming();
        const std::optional<XML> document = XML::parse(text);
        if (!document)
            throw std::runtime_error("the document does not read");
        tool.app->appHistory()->checkWindowSize(*document);
        if (!tool.advanceUntil([&] { return !tool.app->statusArea()->visible() && !tool.app->loadInProgress(); }, 20s))
            throw std::runtime_error("the document did not load");
    }
    state.counters["kB"] = static_cast<double>(text.size()) / 1024;
    state.counters["tiles"] = static_cast<double>(tool.app->workspaceTarget()->objectLayer()->numChildren());
    state.counters["entries"] = static_cast<double>(tool.app->appHistory()->historyArray().size());
}
BENCHMARK(openTilesWithTwoHundredSteps)->Apply(atThreeDocumentSizes);

} // namespace
} // namespace velmora
