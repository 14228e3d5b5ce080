#include "apps/appKit/pictures/App_ImageLayer.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/catalog/PictureCoding.h"
#include "platform/display/BitmapData.h"
#include "platform/xml/XML.h"
#include "tests/support/KitTestApp.h"
#include "tests/support/PhotoLike.h"

#include "benchmarks/support/Photos.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

using bench::PHOTO_HEIGHT;
using bench::PHOTO_WIDTH;
using bench::PHOTOS;
using bench::residentMegabytes;
using bench::writePhoto;

/// A photo of noise, which compresses least.
Ref<BitmapData> noise(std::uint32_t seed)
{
    const auto pixels = make<BitmapData>(PHOTO_WIDTH, PHOTO_HEIGHT, false);
    for (int y = 0; y < PHOTO_HEIGHT; ++y) {
        for (int x = 0; x < PHOTO_WIDTH; ++x) {
            seed = seed * 1664525 + 1013904223;
            pixels->setPixel32(x, y, 0xFF000000 | (seed >> 8));
        }
    }
    return pixels;
}

/// A kit tool with five twelve-megapixel photos, inserted from files: flat ones, or noise.
struct PhotoDocument : TestStage {
    explicit PhotoDocument(bool noisy) : TestStage({.width = 1920, .height = 1080})
    {
        app->start(*this);
        app->workspaceTarget()->resize(stage()->stageWidth(), stage()->stageHeight());
        DisplayObject1::create<App_ImageLayer>(app->workspaceTarget()->imageLayer(), {{"appTarget", Ref<App>(app)}});
        for (int photo = 0; photo < PHOTOS; ++photo) {
            const std::optional<File> file = writePhoto(photo, noisy ? noise(photo + 1) : nullptr);
            if (!file)
                return;
            app->appHistory()->imageHandler(*file);
            advanceUntil([&] { return ImageCatalog::instance().catalog().size() > static_cast<std::size_t>(photo); });
            advance(500ms);
        }
    }

    /// Opens the document and waits until its last picture is in.
    void open(const XML& document)
    {
        app->appHistory()->checkWindowSize(document);
        advanceUntil([&] { return !ImageCatalog::instance().currentlyReverting() && !app->statusArea()->visible(); });
    }

    Ref<KitTestApp> app = make<KitTestApp>();
};

/// The document as a save writes it, as text.
void savePhotos(benchmark::State& state)
{
    PhotoDocument scene(state.range(0) != 0);
    std::size_t length = 0;
    for (auto _ : state)
        length = scene.app->appHistory()->buildDocument().toXMLString().size();
    state.counters["MB written"] = static_cast<double>(length) / (1 << 20);
}
BENCHMARK(savePhotos)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

/// Each stored file is inflated and decoded once, however many pictures show it.
void reopenPhotos(benchmark::State& state)
{
    PhotoDocument scene(state.range(0) != 0);
    const std::optional<XML> document = XML::parse(scene.app->appHistory()->buildDocument().toXMLString());
    for (auto _ : state)
        scene.open(*document);
    state.counters["pictures"] = static_cast<double>(ImageCatalog::instance().catalog().size());
    state.counters["MB"] = residentMegabytes();
}
BENCHMARK(reopenPhotos)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(2);

/// Storing one photo's file at its insertion: JPEG, compression and text.
void storePhotoFile(benchmark::State& state)
{
    const Ref<BitmapData> pixels = noise(1);
    std::size_t length = 0;
    for (auto _ : state)
        length = PictureCoding::encodePicture(*pixels).size();
    state.counters["MB text"] = static_cast<double>(length) / (1 << 20);
}
BENCHMARK(storePhotoFile)->Unit(benchmark::kMillisecond)->Iterations(2);

/// What a document stores of one photo-like picture of that width and height: its file, compressed, in megabytes
/// (the document's text holds two characters for each byte). The largest photos that are stored colour at every
/// pixel are 2000 by 2000; a twelve-megapixel photo is larger.
void storedPhotoLikeFile(benchmark::State& state)
{
    const Ref<BitmapData> pixels =
        photoLikeGradient(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t length = 0;
    for (auto _ : state)
        length = PictureCoding::encodePicture(*pixels).size();
    state.counters["MB stored"] = static_cast<double>(length / 2) / (1 << 20);
}
BENCHMARK(storedPhotoLikeFile)
    ->Unit(benchmark::kMillisecond)
    ->Args({PHOTO_WIDTH, PHOTO_HEIGHT})
    ->Args({2000, 2000})
    ->Args({300, 200})
    ->Iterations(2);

/// What a document stores of one screenshot-like picture of that width and height, in megabytes, as above.
void storedScreenshotFile(benchmark::State& state)
{
    const Ref<BitmapData> pixels = screenshotLike(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t length = 0;
    for (auto _ : state)
        length = PictureCoding::encodePicture(*pixels).size();
    state.counters["MB stored"] = static_cast<double>(length / 2) / (1 << 20);
}
BENCHMARK(storedScreenshotFile)->Unit(benchmark::kMillisecond)->Args({2560, 1440})->Args({3840, 2160})->Iterations(2);

} // namespace
} // namespace velmora
