#include "platform/codec/PictureCodec.h"

#include "platform/codec/SvgAsset.h"
#include "platform/codec/Utf8Bytes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Loader.h"
#include "platform/files/PhotoLibrary.h"
#include "platform/system/Assets.h"
#include "platform/testing/AsyncWork.h"
#include "platform/testing/TemporaryFolder.h"
#include "tests/support/HttpTestServer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

/// 32 by 16: the left half red, the right half transparent.
Ref<BitmapData> halfRed()
{
    const auto bitmap = make<BitmapData>(32, 16, true, 0);
    bitmap->fillRect({0, 0, 16, 16}, RED);
    return bitmap;
}

/// One red pixel, in a file that claims to be `side` pixels square.
Bytes gifClaiming(int side)
{
    const auto low = static_cast<std::uint8_t>(side);
    const auto high = static_cast<std::uint8_t>(side >> 8);
    return {'G', 'I', 'F', '8', '9', 'a', low, high, low, high, 0x80, 0, 0, 0xFF, 0,    0, 0,  0,
            0,   ',', 0,   0,   0,   0,   low, high, low, high, 0,    2, 2, 0x44, 0x01, 0, ';'};
}

/// Equal but for what JPEG loses.
bool looksLike(std::uint32_t colour, std::uint32_t expected)
{
    return (colour & 0xFFF0F0F0) == (expected & 0xFFF0F0F0);
}

TEST(PictureCodecTest, PngKeepsTransparencyAndJpegTurnsItWhite)
{
    const auto png = PictureCodec::decode(PictureCodec::encodePng(*halfRed()));
    EXPECT_TRUE(png->transparent());
    EXPECT_EQ(png->getPixel32(15, 15), RED);
    EXPECT_EQ(png->getPixel32(16, 15), 0u);

    const auto jpeg = PictureCodec::decode(PictureCodec::encodeJpeg(*halfRed()));
    EXPECT_FALSE(jpeg->transparent());
    EXPECT_PRED2(looksLike, jpeg->getPixel32(4, 8), RED);
    EXPECT_PRED2(looksLike, jpeg->getPixel32(28, 8), WHITE);

    EXPECT_EQ(PictureCodec::decode(gifClaiming(1))->getPixel32(0, 0), RED);
}

TEST(PictureCodecTest, TurnsAPhotoUpright)
{
    const Bytes quarterTurnTag{0xFF, 0xE1, 0, 34,   'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,
                               0,    1,    1, 0x12, 0,   3,   0,   0,   0, 1, 0,   6,   0, 0,  0, 0, 0, 0};
    Bytes file = PictureCodec::encodeJpeg(*halfRed());
    file.insert(file.begin() + 2, quarterTurnTag.begin(), quarterTurnTag.end());

    const auto photo = PictureCodec::decode(file);
    EXPECT_EQ(photo->width(), 16);
    EXPECT_EQ(photo->height(), 32);
    EXPECT_PRED2(looksLike, photo->getPixel32(8, 4), RED);
    EXPECT_PRED2(looksLike, photo->getPixel32(8, 28), WHITE);
}

TEST(PictureCodecTest, RefusesCorruptHugeAndForeignFiles)
{
    const Bytes png = PictureCodec::encodePng(*halfRed());
    const Bytes jpeg = PictureCodec::encodeJpeg(*halfRed());
    EXPECT_FALSE(PictureCodec::decode({}));
    EXPECT_FALSE(PictureCodec::decode(std::span(png).first(png.size() - 30)));
    EXPECT_FALSE(PictureCodec::decode(std::span(jpeg).first(50)));
    EXPECT_FALSE(PictureCodec::decode(gifClaiming(20'000)));
    EXPECT_FALSE(PictureCodec::decode(Assets::bytes("icons/pavito.svg")));
}

TEST(SvgAssetTest, FillsTheSizeAskedFor)
{
    const SvgAsset coin("money/cents25.svg");
    EXPECT_GT(coin.size().x, 0);
    const auto bitmap = coin.rasterise(80, 40);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0u);
    EXPECT_EQ(bitmap->getPixel32(75, 20) >> 24, 0xFFu);
    EXPECT_THROW(SvgAsset("money/none.svg").size(), std::runtime_error);
}

struct LoaderTest : testing::Test {
    LoaderTest()
    {
        loader->addEventListener(Event::COMPLETE, loader, [this] { heard += "complete"; });
        loader->addEventListener(ErrorEvent::IO_ERROR, loader, [this] { heard += "error"; });
    }

    std::string outcome()
    {
        EXPECT_EQ(heard, "");
        waitForAsyncWork();
        return std::exchange(heard, {});
    }

    Bytes png = PictureCodec::encodePng(*halfRed());
    HttpTestServer server;
    TemporaryFolder folder;
    Ref<Loader> loader = make<Loader>();
    std::string heard;
};

TEST_F(LoaderTest, HoldsThePictureOfItsLatestLoad)
{
    loader->loadBytes(gifClaiming(1));
    loader->load(server.serve("/a.png", textOfBytes(png)));
    EXPECT_EQ(outcome(), "complete");
    EXPECT_EQ(loader->width(), 32);
    EXPECT_EQ(loader->url(), server.url("/a.png"));

    loader->loadBytes(gifClaiming(1));
    EXPECT_EQ(outcome(), "complete");
    EXPECT_EQ(loader->width(), 1);
}

TEST_F(LoaderTest, APromiseThatIsNotAsynchronousIsKeptAtOnce)
{
    const File photo(folder.write("a.png", textOfBytes(png)));
    for (const bool isAsync : {true, false}) {
        loader->loadFilePromise({photo, isAsync});
        EXPECT_EQ(!loader->content(), isAsync);
        EXPECT_EQ(outcome(), "complete");
    }
}

TEST_F(LoaderTest, EveryFailureIsOneInputOutputError)
{
    for (const std::string& url : {folder.write("a.png", "text"), server.url("/none.png"), std::string("ftp://a/b")}) {
        loader->load(url);
        EXPECT_EQ(outcome(), "error") << url;
        EXPECT_FALSE(loader->content());
    }
}

} // namespace
} // namespace velmora
