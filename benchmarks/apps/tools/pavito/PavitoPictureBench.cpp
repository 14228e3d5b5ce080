#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/files/File.h"
#include "platform/testing/TestStage.h"

#include "benchmarks/support/Photos.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

using bench::PHOTOS;
using bench::residentMegabytes;
using bench::writePhoto;

/// The tile tool on a 1920 by 1080 stage with five twelve-megapixel photos, which scale with its grid.
struct Photos : TestStage {
    Photos() : TestStage({.width = 1920, .height = 1080})
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
        for (int photo = 0; photo < PHOTOS; ++photo) {
            const std::optional<File> file = writePhoto(photo);
            if (!file)
                return;
            const std::size_t before = ImageCatalog::instance().catalog().size();
            app->imageLayer()->importImageFromFileReference(*file);
            advanceUntil([&] { return ImageCatalog::instance().catalog().size() > before; }, 20s);
            advance(1s);
        }
        paint();
    }

    Weak<Pavito> app;
};

/// Budget: 100 ms for a size step that scales every photo with the grid.
void sizeStepWithPhotos(benchmark::State& state)
{
    Photos scene;
    const auto width = [] { return ImageCatalog::instance().pictureOf(0)->drawWidth(); };
    const double before = width();
    double largest = before;
    bool up = true;
    for (auto _ : state) {
        if (up)
            scene.app->sizingPanel()->increaseSizeHandler();
        else
            scene.app->sizingPanel()->decreaseSizeHandler();
        scene.advance(150ms);
        scene.paint();
        largest = max(largest, width());
        up = !up;
    }
    // Shows that the steps were taken rather than dropped.
    state.counters["grown"] = largest / before;
    state.counters["MB"] = residentMegabytes();
    state.counters["pictures"] = static_cast<double>(ImageCatalog::instance().catalog().size());
}
BENCHMARK(sizeStepWithPhotos)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
} // namespace velmora
