#include "apps/appKit/history/App_History.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "benchmarks/support/PeakMemory.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "platform/events/KeyCode.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

// Saving a board of more tiles than a document holds: refused with the alert, the process under 1 GB throughout.

namespace velmora {
namespace {

constexpr int TILES_PER_BLOCK = 100;

/// The tile tool on a 1920 by 1080 stage with `tiles` tiles, dragged in by the hundred.
struct FullBoard : TestStage {
    explicit FullBoard(int tiles) : TestStage({.width = 1920, .height = 1080})
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
        app->toolSettings()->setMultiplier(TILES_PER_BLOCK);
        for (int block = 0; block < tiles / TILES_PER_BLOCK; ++block) {
            app->tileWorkspace()->addTileFromPosition(static_cast<unsigned>(block % 6) + 1);
            advance(50ms);
        }
        advance(1s);
    }

    Weak<Pavito> app;
};

/// From Ctrl+S to the alert, on the clock; "peak MB" is the process's resident peak from the save on, "held MB" what
/// it held with the board before.
void refuseASaveOfTooManyTiles(benchmark::State& state)
{
    FullBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        malloc_trim(0);
        forgetPeak();
        const double held = peakMegabytes();
        const auto start = std::chrono::steady_clock::now();
        board.key(KeyCode::S, {.ctrl = true});
        const bool refused = board.advanceUntil([&] { return static_cast<bool>(board.findShown<AlertDialog>()); }, 60s);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!refused)
            throw std::runtime_error("the save was not refused");
        state.counters["held MB"] = held;
        state.counters["peak MB"] = peakMegabytes();
        board.key(KeyCode::ENTER);
        board.advance(1s);
    }
}
BENCHMARK(refuseASaveOfTooManyTiles)->Arg(67'200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace
} // namespace velmora
