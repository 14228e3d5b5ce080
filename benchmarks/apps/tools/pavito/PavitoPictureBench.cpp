#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"
#include "platform/testing/TestStage.h"

#include "benchmarks/support/Photos.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace velmora {
namespace {

using bench::PHOTO_HEIGHT;
using bench::PHOTO_WIDTH;
using bench::PHOTOS;
using bench::residentMegabytes;

/// The tile tool on a 1920 by 1080 stage with five twelve-megapixel photos, which scale with its grid.
struct Photos : TestStage {
    Photos() : TestStage({.width = 1920, .height = 1080})
    {
        app = make<Pavito>();
        advanceUntil([this] { return app->isOpeningDialogVisible(); }, 10s);
        key(KeyCode::NUMBER_1);
        advance(1500ms);
        const File folder = File::documentsDirectory();
        if (!folder.createDirectory())
            return;
        for (int photo = 0; photo < PHOTOS; ++photo) {
            const auto pixels = make<BitmapData>(PHOTO_WIDTH, PHOTO_HEIGHT, false, 0xFF336699 + 0x101010 * photo);
            pixels->fillRect({0, 0, PHOTO_WIDTH / 2.0, PHOTO_HEIGHT / 2.0}, 0xFFCC8844);
            const File file = folder.resolvePath("photo" + std::to_string(photo) + ".jpg");
            if (!file.writeBytes(PictureCodec::encodeJpeg(*pixels)))
                return;
            const std::size_t before = ImageCatalog::instance().catalog().size();
            app->imageLayer()->importImageFromFileReference(file);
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
