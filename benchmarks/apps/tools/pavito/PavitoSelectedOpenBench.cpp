#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "platform/events/KeyCode.h"
#include "platform/testing/TestStage.h"
#include "platform/xml/XML.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <stdexcept>

// Opening a lesson whose tiles were all selected when it was saved. Budget: within 1.5 times the same lesson saved
// with nothing selected, at 10,000 tiles.

namespace velmora {
namespace {

const TestStageOptions WHOLE_SCREEN{.width = 1920, .height = 1080};
constexpr int TILES_PER_BLOCK = 100;

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The tile tool on a 1920 by 1080 stage, past its opening dialog.
struct TileTool : TestStage {
    TileTool() : TestStage(WHOLE_SCREEN)
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
    }

    Weak<Pavito> app;
};

/// The text of a lesson of `tiles` tiles dragged in by the hundred, saved with all of them selected or none.
std::string lessonOf(int tiles, bool selected)
{
    TileTool tool;
    tool.app->toolSettings()->setMultiplier(TILES_PER_BLOCK);
    for (int block = 0; block < tiles / TILES_PER_BLOCK; ++block) {
        tool.app->tileWorkspace()->addTileFromPosition(static_cast<unsigned>(block % 6) + 1);
        tool.advance(50ms);
    }
    tool.advance(200ms);
    if (selected)
        tool.app->multiSelector()->selectAll();
    else
        tool.app->multiSelector()->deselectAll(true);
    tool.advance(200ms);
    return tool.app->appHistory()->buildDocument().toXMLString();
}

/// Processor seconds from handing the read document over to the end of the busy indicator, in a started tool.
void openLessonOfTiles(benchmark::State& state)
{
    const bool selected = state.range(1) != 0;
    const std::string text = lessonOf(static_cast<int>(state.range(0)), selected);
    const std::optional<XML> document = XML::parse(text);
    if (!document)
        throw std::runtime_error("the document does not read");
    for (auto _ : state) {
        state.PauseTiming();
        TileTool tool;
        state.ResumeTiming();
        const double before = processorSeconds();
        tool.app->appHistory()->checkWindowSize(*document);
        if (!tool.advanceUntil([&] { return !tool.app->statusArea()->visible() && !tool.app->loadInProgress(); }, 600s))
            throw std::runtime_error("the document did not load");
        state.SetIterationTime(processorSeconds() - before);
        state.counters["selected"] = tool.app->numberItemsMultiSelected();
    }
    state.counters["file MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(openLessonOfTiles)
    ->ArgNames({"tiles", "selected"})
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

} // namespace
} // namespace velmora
