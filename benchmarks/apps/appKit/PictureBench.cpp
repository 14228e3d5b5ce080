/*
 * Times work on a picture layer that holds several large photos: dragging the selected one,
 * resizing it by a thumb, and moving the selection between them. Each benchmark builds its own
 * FivePhotos, so writing and importing the files stays outside the timed loop. The budgets are for
 * reading the results against; nothing here enforces them.
 */
#include "apps/appKit/pictures/App_ImageControlContainer.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "core/ui/pictures/ImageResizingRectangle1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/utils/SystemUtil.h"
#include "tests/support/KitTestApp.h"

#include "benchmarks/support/Photos.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

using bench::PHOTOS;
using bench::residentMegabytes;
using bench::writePhoto;

/// A kit tool with five twelve-megapixel photos on its picture layer, the last one selected.
struct FivePhotos : TestStage {
    FivePhotos() : TestStage({.width = 1920, .height = 1080})
    {
        app->start(*this);
        app->workspaceTarget()->resize(stage()->stageWidth(), stage()->stageHeight());
        // Created only now, after the app has started and its workspace has the stage's size;
        // until this line `layer` is null.
        layer = DisplayObject1::create<App_ImageLayer>(app->workspaceTarget()->imageLayer(),
                                                       {{"appTarget", Ref<App>(app)}, {"moveIncrement", 20}});
        for (int photo = 0; photo < PHOTOS; ++photo) {
            const std::optional<File> file = writePhoto(photo);
            if (!file)
                return;
            layer->importImageFromFileReference(*file);
            advance(1s);
        }
        paint();
    }

    Ref<ImageResizingRectangle1> frame() const { return layer->imageControlContainer()->frame(); }
    Point onFrameBody() const
    {
        // Measured in stage coordinates, because the result is used as a press position. The point
        // lies halfway across the box but close to its top edge, not at its centre.
        const Rectangle box = frame()->getBounds(stage());
        return {box.x + 0.5 * box.width,
                box.y + SystemUtil::imageOffset() + 0.5 * SystemUtil::actualVisibleThumbRadius()};
    }

    Ref<KitTestApp> app = make<KitTestApp>();
    Ref<App_ImageLayer> layer;
};

/// Budget: 16 ms a frame.
void dragPhoto(benchmark::State& state)
{
    FivePhotos scene;
    const Point start = scene.onFrameBody();
    scene.press(start);
    int step = 0;
    for (auto _ : state) {
        // Braces evaluate their parts from left to right, so the second remainder sees the step
        // already raised: step 1 gives {10, 5}, step 5 gives {0, 10}. The pattern repeats after 15
        // steps and stays within 40 by 10.
        scene.move(start + Point{10.0 * (++step % 5), 5.0 * (step % 3)});
        scene.paint();
    }
    scene.release();
    state.counters["MB"] = residentMegabytes();
}
BENCHMARK(dragPhoto)->Unit(benchmark::kMillisecond);

/// Budget: 16 ms a frame.
void resizePhoto(benchmark::State& state)
{
    FivePhotos scene;
    const Point start = scene.frame()->RB_Thumb()->localToGlobal({});
    scene.press(start);
    int step = 0;
    for (auto _ : state) {
        // Both parts share one remainder, so the thumb runs out diagonally to {40, 40} and then
        // jumps back to its start.
        scene.move(start + Point{8.0 * (++step % 6), 8.0 * (step % 6)});
        scene.paint();
    }
    scene.release();
}
BENCHMARK(resizePhoto)->Unit(benchmark::kMillisecond);

/// Budget: 100 ms for a selection of another photo, its overlay built and painted.
void selectPhoto(benchmark::State& state)
{
    FivePhotos scene;
    const std::vector<Ref<ImageContainer1>> photos = scene.findAll<ImageContainer1>(scene.layer);
    std::size_t next = 0;
    for (auto _ : state) {
        photos[next++ % photos.size()]->imageResizingRectangle()->setIsSelected(true);
        scene.paint();
    }
    // Read while the scene is still alive, so its photos count towards the figure.
    state.counters["MB"] = residentMegabytes();
}
BENCHMARK(selectPhoto)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
