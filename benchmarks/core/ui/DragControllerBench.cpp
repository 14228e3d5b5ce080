/*
 * Times drag controllers among 200 and 2,000 tiles: creating and disabling one for each tile, and
 * pressing a single tile while all of them have one. The two sizes show how each cost grows with
 * the number of tiles.
 */
#include "core/display/shapes/Rectangle1.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "platform/events/MouseEvent.h"
#include "platform/testing/TestStage.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

/// A workspace of draggable tiles on one layer.
struct Crowd {
    explicit Crowd(std::int64_t count)
    {
        for (std::int64_t i = 0; i < count; ++i)
            tiles.push_back(DisplayObject1::create<Rectangle1>(layer, {{"mouseEnabled", true}}));
    }

    void makeDraggable()
    {
        for (const Ref<Rectangle1>& tile : tiles)
            controllers.push_back(DraggableInteractiveObject::create({{"dragger", tile}, {"floatToTop", false}}));
    }

    TestStage testStage;
    // Comes after the stage it is added to, since members are initialised in this order; the
    // constructor's body then fills it with tiles.
    Ref<Sprite> layer = testStage.add<Sprite>();
    std::vector<Ref<Rectangle1>> tiles;
    std::vector<Ref<DraggableInteractiveObject>> controllers;
};

void createAndDisableDragControllers(benchmark::State& state)
{
    Crowd crowd(state.range(0));
    for (auto _ : state) {
        crowd.makeDraggable();
        for (const auto& controller : crowd.controllers)
            controller->disableDragging();
        // makeDraggable appends, so without this the next round would disable the controllers of
        // earlier rounds again.
        crowd.controllers.clear();
    }
}
BENCHMARK(createAndDisableDragControllers)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

/// Leaves out the search for the pointer's target, which the display list measures.
void pressAmongDragControllers(benchmark::State& state)
{
    Crowd crowd(state.range(0));
    crowd.makeDraggable();
    for (auto _ : state) {
        for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP})
            crowd.tiles.front()->dispatchEvent(make<MouseEvent>(type));
        // Ends the turn inside the iteration, so that its cost is counted with the press it
        // belongs to.
        Scheduler::instance().endTurn();
    }
}
BENCHMARK(pressAmongDragControllers)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
