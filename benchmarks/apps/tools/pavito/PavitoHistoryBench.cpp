#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/history/App_History.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

// The history of the tile tool at a class's size. Budget: 2000 tiles and 500 steps that each move one tile add
// under 100 MB to the heap, and one step is recorded in under 5 ms.

namespace velmora {
namespace {

constexpr int TILES = 2000;
constexpr int STEPS = 500;
constexpr int TILES_PER_BLOCK = 100;

double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// The tile tool on a 1920 by 1080 stage, past its opening dialog, with nothing on the workspace yet.
struct EmptyTileTool : TestStage {
    EmptyTileTool() : TestStage({.width = 1920, .height = 1080})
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

    Weak<Pavito> app;
};

/// One step that moves one tile. "MB" is what the tiles and all the steps add to the heap of the started tool.
void recordATileStep(benchmark::State& state)
{
    EmptyTileTool tool;
    const double heapBefore = heapMegabytes();
    tool.fill(TILES);
    const double heapWithTiles = heapMegabytes();
    const std::vector<Ref<App_Element>> tiles = App_Element::elementsArray();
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
    state.counters["tiles"] = static_cast<double>(tool.app->workspaceTarget()->objectLayer()->numChildren());
    state.counters["entries"] = static_cast<double>(tool.app->appHistory()->historyArray().size());
}
BENCHMARK(recordATileStep)->Unit(benchmark::kMillisecond)->Iterations(STEPS);

} // namespace
} // namespace velmora
