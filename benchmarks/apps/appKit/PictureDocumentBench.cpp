#include "apps/appKit/pictures/App_ImageLayer.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/xml/XML.h"
#include "tests/support/KitTestApp.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace velmora {
namespace {

constexpr int PHOTO_WIDTH = 4000;
constexpr int PHOTO_HEIGHT = 3000;
constexpr int PHOTOS = 5;

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// A kit tool with five twelve-megapixel photos, inserted from files.
struct PhotoDocument : TestStage {
    PhotoDocument() : TestStage({.width = 1920, .height = 1080})
    {
        app->start(*this);
        app->workspaceTarget()->resize(stage()->stageWidth(), stage()->stageHeight());
        DisplayObject1::create<App_ImageLayer>(app->workspaceTarget()->imageLayer(), {{"appTarget", Ref<App>(app)}});
        const File folder = File::documentsDirectory();
        if (!folder.createDirectory())
            return;
        for (int photo = 0; photo < PHOTOS; ++photo) {
            const auto pixels = make<BitmapData>(PHOTO_WIDTH, PHOTO_HEIGHT, false, 0xFF336699 + 0x101010 * photo);
            pixels->fillRect({0, 0, PHOTO_WIDTH / 2.0, PHOTO_HEIGHT / 2.0}, 0xFFCC8844);
            const File file = folder.resolvePath("photo" + std::to_string(photo) + ".jpg");
            if (!file.writeBytes(PictureCodec::encodeJpeg(*pixels)))
                return;
            app->appHistory()->imageHandler(file);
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
    PhotoDocument scene;
    std::size_t length = 0;
    for (auto _ : state)
        length = scene.app->appHistory()->buildDocument().toXMLString().size();
    state.counters["MB written"] = static_cast<double>(length) / (1 << 20);
}
BENCHMARK(savePhotos)->Unit(benchmark::kMillisecond);

/// Each stored file is inflated and decoded once, however many pictures show it.
void reopenPhotos(benchmark::State& state)
{
    PhotoDocument scene;
    const std::optional<XML> document = XML::parse(scene.app->appHistory()->buildDocument().toXMLString());
    for (auto _ : state)
        scene.open(*document);
    state.counters["pictures"] = static_cast<double>(ImageCatalog::instance().catalog().size());
    state.counters["MB"] = residentMegabytes();
}
BENCHMARK(reopenPhotos)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
