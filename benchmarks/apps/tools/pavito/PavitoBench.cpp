#include "apps/appKit/App_Event.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelect.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "benchmarks/support/Sheets.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

/// The tile tool on a 1920 by 1080 stage with the given number of tiles, in blocks of a hundred, all selected.
struct Tiles : TestStage {
    explicit Tiles(int count) : TestStage({.width = 1920, .height = 1080})
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
        app->toolSettings()->setMultiplier(100);
        for (int block = 0; block < count / 100; ++block) {
            app->tileWorkspace()->addTileFromPosition(static_cast<unsigned>(block % 6) + 1);
            advance(50ms);
        }
        app->multiSelector()->selectAll();
        advance(200ms);
        paint();
    }

    Ref<Pavito_MultiSelect> selection() const { return as<Pavito_MultiSelect>(app->multiSelector()); }

    Weak<Pavito> app;
};

void recolourAll(benchmark::State& state)
{
    Tiles tiles(static_cast<int>(state.range(0)));
    bool red = false;
    for (auto _ : state) {
        tiles.selection()->changeSelectedColourTo(red ? 0xFF0000 : 0x0000FF);
        tiles.advance(150ms);
        tiles.paint();
        red = !red;
    }
}
BENCHMARK(recolourAll)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(6);

void undoAndRedoARecolouring(benchmark::State& state)
{
    Tiles tiles(static_cast<int>(state.range(0)));
    tiles.selection()->changeSelectedColourTo(0x0000FF);
    tiles.advance(150ms);
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            tiles.app->appHistory()->undo();
        else
            tiles.app->appHistory()->redo();
        tiles.advance(700ms);
        tiles.paint();
        undo = !undo;
    }
}
BENCHMARK(undoAndRedoARecolouring)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(6);

void sizeStep(benchmark::State& state)
{
    Tiles tiles(static_cast<int>(state.range(0)));
    bool up = false;
    for (auto _ : state) {
        if (up)
            tiles.app->sizingPanel()->increaseSizeHandler();
        else
            tiles.app->sizingPanel()->decreaseSizeHandler();
        tiles.advance(150ms);
        tiles.paint();
        up = !up;
    }
}
BENCHMARK(sizeStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(6);

/// Budget: 16 ms. A window edge dragged for one frame: ten resizes arrive, the next frame lays the tool out once and
/// paints it. The counter is how many times each burst was laid out: the first size at once, the last at the frame.
void frameOfAResizeBurst(benchmark::State& state)
{
    Tiles tiles(static_cast<int>(state.range(0)));
    int layouts = 0;
    tiles.app->addEventListener(App_Event::RESIZE_COMPLETE, tiles.app.lock(), [&](const App_Event&) { ++layouts; });
    int width = 1920;
    for (auto _ : state) {
        width = width == 1920 ? 1600 : 1920;
        for (int step = 9; step >= 0; --step)
            tiles.resize(width + step, 1080 - step);
        tiles.advanceFrames(1);
        tiles.paint();
    }
    bench::saveSheet(tiles, "frameOfAResizeBurst-" + std::to_string(state.range(0)));
    state.counters["layouts a burst"] = static_cast<double>(layouts) / static_cast<double>(state.iterations());
}
BENCHMARK(frameOfAResizeBurst)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);

/// The layout's share of such a frame: one resize, laid out, not painted.
void layoutOfAResize(benchmark::State& state)
{
    Tiles tiles(static_cast<int>(state.range(0)));
    int width = 1920;
    for (auto _ : state) {
        width = width == 1920 ? 1600 : 1920;
        tiles.resize(width, 1080);
        tiles.advanceFrames(1);
    }
}
BENCHMARK(layoutOfAResize)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace velmora
