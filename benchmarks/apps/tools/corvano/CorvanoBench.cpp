/*
 * Measures two costs of a crowded workspace: dragging the whole selection and showing it at
 * another size. Each benchmark first builds a FullTill, whose constructor starts the tool and
 * fills it by simulated drags, so that setup stays outside the timed loop. The loops then swing
 * between two states, so that successive iterations keep asking for a change. The counters tell
 * how many pieces were really there.
 */
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "benchmarks/support/Sheets.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr std::size_t PIECES = 500;

/// The currency tool on a full-size screen with 500 labelled coins and notes on its workspace.
struct FullTill : TestStage {
    FullTill() : TestStage({.width = 1920, .height = 1080})
    {
        make<Corvano>();
        advanceUntil([this] { return !tool()->buildingForFirstTime() && !tool()->shieldTimer().pending(); });
        tool()->currencySettings()->setShowCurrencyLabels(true);
        tool()->currencySettings()->setMultiplier(10);
        const auto drawer = tool()->cashDrawerPanel()->currencyDisplay()->cashDrawer();
        // Fifty drags of ten from the drawer, as a user would fill the screen.
        constexpr int MOST_DRAGS = 80;
        // Stops once 500 pieces lie on the workspace, or after 80 drags even if there are fewer.
        for (int i = 0; i < MOST_DRAGS && tool()->currencyWorkspace()->currencies().size() < PIECES; ++i) {
            const auto& sources = drawer->currencyReferenceArray();
            const Ref<StyledSprite> source = sources[static_cast<std::size_t>(i) % sources.size()];
            // Five columns 290 apart and ten rows 90 apart: drag 7 goes to (1030, 210). Drag 50
            // starts the grid again 20 lower, at (450, 140), so it misses the spot of drag 0 at
            // (450, 120).
            drag(source, Point{450.0 + (i % 5) * 290, 120.0 + (i / 5 % 10) * 90 + (i / 50) * 20});
            advance(300ms);
        }
        advance(1s);
        paint();
    }

    Ref<Corvano> tool() const { return as<Corvano>(App::appTarget()); }
};

/// One frame of dragging all 500 pieces: a pointer move and the paint.
void dragAllPieces(benchmark::State& state)
{
    FullTill till;
    till.tool()->multiSelector()->selectAll();
    till.advance(1s);
    const auto first = till.tool()->currencyWorkspace()->currencies().front();
    const double firstX = first->x();
    const Rectangle box = first->getBounds(till.stage());
    const Point start{box.x + box.width / 2, box.y + box.height / 2};
    till.press(start);
    till.move(start - Point{20, 0});
    till.paint();
    int step = 0;
    for (auto _ : state) {
        // Alternates between 26 and 20 left of the start. The pointer was left at 20, so the first
        // iteration moves it too.
        till.move(start - Point{20.0 + (++step % 2) * 6, 0});
        till.advance(17ms);
        till.paint();
    }
    // Ends at one fixed offset, so the sheet and the moved distance do not depend on an odd or
    // even iteration count.
    till.move(start - Point{20, 0});
    till.advance(17ms);
    bench::saveSheet(till, "dragAllPieces");
    till.release(start - Point{20, 0});
    state.counters["pieces"] = static_cast<double>(till.tool()->currencyWorkspace()->currencies().size());
    state.counters["selected"] = till.tool()->numberItemsMultiSelected();
    state.counters["moved"] = first->x() - firstX;
}

/// One step of the size buttons with all 500 pieces: every currency redrawn and the screen painted.
void sizeStep(benchmark::State& state)
{
    FullTill till;
    const auto settings = till.tool()->currencySettings();
    const double step = settings->currencyZoomFactor();
    int count = 0;
    for (auto _ : state) {
        // Odd iterations ask for one less than the starting factor and even ones for the starting
        // factor again.
        settings->setCurrencyZoomFactor(step - (++count % 2));
        till.paint();
    }
    state.counters["pieces"] = static_cast<double>(till.tool()->currencyWorkspace()->currencies().size());
}

BENCHMARK(dragAllPieces)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(sizeStep)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace velmora
