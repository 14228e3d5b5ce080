#pragma once

#include "apps/appKit/App.h"
#include "core/display/shapes/Rectangle1.h"
#include "platform/testing/TestStage.h"
#include "platform/time/Scheduler.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {

/// Starts the tool as a user does, once an iteration, on the virtual clock of a fresh test stage. The counters are
/// the start-up's own waits, which the clock adds up: the milliseconds until the splash shows, and until it gives
/// way to the first screen. The measured time is the work done meanwhile; a real window adds that and its painting
/// to the waits.
template <class Tool>
void measureStartUp(benchmark::State& state)
{
    double splashShown = 0;
    double firstScreenShown = 0;
    for (auto _ : state) {
        // The screen of a cheap classroom laptop.
        TestStage stage({.width = 1366, .height = 768});
        const double begun = getTimer();
        make<Tool>();
        const auto splash = [] {
            const Ref<App> app = App::appTarget();
            return app && app->splashScreen() && app->splashScreen()->visible();
        };
        if (!stage.advanceUntil(splash, 10s)) {
            state.SkipWithError("the splash never shows");
            return;
        }
        splashShown = getTimer() - begun;
        if (!stage.advanceUntil([&] { return !splash() && App::appTarget()->visible(); }, 60s)) {
            state.SkipWithError("the first screen never shows");
            return;
        }
        firstScreenShown = getTimer() - begun;
        stage.paint();
    }
    state.counters["splash ms"] = splashShown;
    state.counters["first screen ms"] = firstScreenShown;
}

} // namespace velmora::bench
