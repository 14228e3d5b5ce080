/*
 * Checks that pictures survive encoding and decoding, that damaged or oversized files are refused,
 * and that a loader reports each result as one event. Most inputs are made here: small bitmaps go
 * through the encoders, and PngWriter builds PNG files of many kinds from the table in pngKinds.
 * That table holds both the samples to write and the colours to expect, and withPixels lays them
 * out in a pattern that the tests repeat when they read the pixels back. The loader tests collect
 * events in a string and let outcome wait for the background work.
 */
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
#include "tests/support/PngWriter.h"
#include "tests/support/ProcessMemory.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Colours hold alpha, red, green and blue from the highest byte to the lowest.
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
    // GIF stores sizes in two bytes, the low one first: 20'000 is 0x4E20, so low is 0x20 and high
    // is 0x4E. The size is written twice, for the whole picture and for its frame, so that the two
    // agree.
    const auto low = static_cast<std::uint8_t>(side);
    const auto high = static_cast<std::uint8_t>(side >> 8);
    return {'G', 'I', 'F', '8', '9', 'a', low, high, low, high, 0x80, 0, 0, 0xFF, 0,    0, 0,  0,
            0,   ',', 0,   0,   0,   0,   low, high, low, high, 0,    2, 2, 0x44, 0x01, 0, ';'};
}

/// Equal but for what JPEG loses.
bool looksLike(std::uint32_t colour, std::uint32_t expected)
{
    // Alpha must match in full, the other channels only in their upper four bits. 0xFFFE0102
    // passes for red, while 0xFFEF0000 does not, since 0xE0 differs from 0xF0.
    return (colour & 0xFFF0F0F0) == (expected & 0xFFF0F0F0);
}

TEST(PictureCodecTest, PngKeepsTransparencyAndJpegTurnsItWhite)
{
    const auto png = PictureCodec::decode(PictureCodec::encodePng(*halfRed()));
    EXPECT_TRUE(png->transparent());
    // PNG loses nothing, so the neighbours on both sides of the edge can be compared exactly:
    // column 15 is the last red one and 16 the first clear one.
    EXPECT_EQ(png->getPixel32(15, 15), RED);
    EXPECT_EQ(png->getPixel32(16, 15), 0u);

    const auto jpeg = PictureCodec::decode(PictureCodec::encodeJpeg(*halfRed()));
    EXPECT_FALSE(jpeg->transparent());
    // Read well away from the edge at column 16, where the loss of JPEG mixes the two halves.
    EXPECT_PRED2(looksLike, jpeg->getPixel32(4, 8), RED);
    EXPECT_PRED2(looksLike, jpeg->getPixel32(28, 8), WHITE);

    EXPECT_EQ(PictureCodec::decode(gifClaiming(1))->getPixel32(0, 0), RED);
}

/// 64 by 64 with a grain in every colour, or, when `grey`, in brightness alone.
Ref<BitmapData> grainy(bool grey)
{
    const auto bitmap = make<BitmapData>(64, 64, false);
    // The fixed start makes each call return the same picture. The test needs that, because it
    // encodes separately made copies and compares the results.
    std::uint32_t grain = 99;
    for (int y = 0; y < bitmap->height(); ++y) {
        for (int x = 0; x < bitmap->width(); ++x) {
            grain = grain * 1664525 + 1013904223;
            // The low bits of such a generator repeat after few steps, the lowest eight after 256,
            // so they are dropped.
            const std::uint32_t noise = grain >> 8;
            // Multiplying by 0x010101 copies one byte into all three channels: 0xAB becomes
            // 0xABABAB, a pure grey.
            bitmap->setPixel32(x, y, 0xFF000000 | (grey ? (noise & 0xFF) * 0x010101 : noise));
        }
    }
    return bitmap;
}

TEST(PictureCodecTest, AJpegsColourCanBeKeptLessFinelyThanItsBrightness)
{
    constexpr JpegOptions FINE{.colourAtEveryPixel = true};
    constexpr JpegOptions COARSER_COLOUR{.colourQuality = 50, .colourAtEveryPixel = true};
    // The coarser colour has to save more than a tenth: against 1000 bytes, the smaller file must
    // stay below 900.
    EXPECT_LT(PictureCodec::encodeJpeg(*grainy(false), COARSER_COLOUR).size(),
              PictureCodec::encodeJpeg(*grainy(false), FINE).size() * 9 / 10);

    const auto grey = PictureCodec::decode(PictureCodec::encodeJpeg(*grainy(true), FINE));
    const auto greyWithCoarserColour = PictureCodec::decode(PictureCodec::encodeJpeg(*grainy(true), COARSER_COLOUR));
    // A grey picture has no colour to lose, so its pixels must be exactly equal. A difference
    // would mean that the colour quality also reaches the brightness.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{17, 5}, std::pair{40, 63}, std::pair{63, 31}})
        EXPECT_EQ(greyWithCoarserColour->getPixel32(x, y), grey->getPixel32(x, y)) << x << ", " << y;
}

TEST(PictureCodecTest, TurnsAPhotoUpright)
{
    const Bytes quarterTurnTag{0xFF, 0xE1, 0, 34,   'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,
                               0,    1,    1, 0x12, 0,   3,   0,   0,   0, 1, 0,   6,   0, 0,  0, 0, 0, 0};
    Bytes file = PictureCodec::encodeJpeg(*halfRed());
    // The tag goes behind the two bytes that open a JPEG file, ahead of its other segments.
    file.insert(file.begin() + 2, quarterTurnTag.begin(), quarterTurnTag.end());

    const auto photo = PictureCodec::decode(file);
    // The sides change places, and the red left half ends up on top: a quarter turn clockwise.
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
    // The file is a few dozen bytes long but claims 400 million pixels, so its claim has to be
    // enough to refuse it.
    EXPECT_FALSE(PictureCodec::decode(gifClaiming(20'000)));
    // SVG files are read by SvgAsset, not by this decoder.
    EXPECT_FALSE(PictureCodec::decode(Assets::bytes("icons/pavito.svg")));
}

/// A kind of PNG file: four looks that its pixels take in turn, as the file holds them and as they are shown.
struct PngKind {
    const char* name;
    PngWriter file;
    // A look has one value for each channel of a pixel: one for grey, four for RGBA. With a
    // palette the value is the index of a colour.
    std::array<std::vector<std::uint16_t>, 4> looks;
    std::array<std::uint32_t, 4> shown;
};

/// Nine pixels square, so that an interlaced file has all seven passes.
constexpr int PNG_SIDE = 9;

PngWriter withPixels(const PngKind& kind)
{
    PngWriter file = kind.file;
    // The size and samples go into a copy, so the entry of the table stays as it was.
    file.width = file.height = PNG_SIDE;
    for (int y = 0; y < PNG_SIDE; ++y) {
        for (int x = 0; x < PNG_SIDE; ++x) {
            // Each row starts two looks further on: row 0 begins with looks 0, 1, 2, 3 and row 1
            // with 2, 3, 0, 1. Tests that read the pixels back must use the same formula.
            const std::vector<std::uint16_t>& look = kind.looks.at((x + 2 * y) % 4);
            file.samples.insert(file.samples.end(), look.begin(), look.end());
        }
    }
    return file;
}

// Tests pick entries 5 and 12 by position, so a new kind belongs at the end. Samples of few bits
// are spread over the full range: a 2-bit sample of 1 is a third of white, 0x55.
std::vector<PngKind> pngKinds()
{
    using enum PngWriter::ColourType;
    constexpr std::uint32_t BLACK = 0xFF000000;
    // A fully transparent pixel is expected as plain zero, whatever colour the file gives it:
    // green with alpha 0 reads as 0.
    constexpr std::uint32_t CLEAR = 0;
    // A 16-bit sample of b * 257 is the 8-bit sample b exactly.
    const std::vector<std::uint8_t> palette{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    // One entry short of the palette: PNG treats colours without an alpha entry as opaque, so the
    // fourth stays solid white.
    const std::vector<std::uint8_t> paletteAlpha{0xFF, 0x00, 0x80};
    return {
        {"grey, 1 bit", {.colourType = Grey, .bitDepth = 1}, {{{0}, {1}, {1}, {0}}}, {BLACK, WHITE, WHITE, BLACK}},
        {"grey, 2 bits",
         {.colourType = Grey, .bitDepth = 2},
         {{{0}, {1}, {2}, {3}}},
         {BLACK, 0xFF555555, 0xFFAAAAAA, WHITE}},
        {"grey, 4 bits, interlaced",
         {.colourType = Grey, .bitDepth = 4, .interlaced = true},
         {{{0}, {5}, {10}, {15}}},
         {BLACK, 0xFF555555, 0xFFAAAAAA, WHITE}},
        {"grey, 8 bits, a transparent colour",
         {.colourType = Grey, .transparency = {0, 0x55}},
         {{{0}, {0x55}, {0xAA}, {0xFF}}},
         {BLACK, CLEAR, 0xFFAAAAAA, WHITE}},
        {"grey, 16 bits",
         {.colourType = Grey, .bitDepth = 16},
         {{{0}, {0x5555}, {0xAAAA}, {0xFFFF}}},
         {BLACK, 0xFF555555, 0xFFAAAAAA, WHITE}},
        {"grey, 16 bits, a transparent colour",
         {.colourType = Grey, .bitDepth = 16, .transparency = {0x55, 0x55}},
         {{{0}, {0x5555}, {0xAAAA}, {0xFFFF}}},
         {BLACK, CLEAR, 0xFFAAAAAA, WHITE}},
        {"grey, 16 bits, a transparent colour, interlaced",
         {.colourType = Grey, .bitDepth = 16, .interlaced = true, .transparency = {0xAA, 0xAA}},
         {{{0}, {0x5555}, {0xAAAA}, {0xFFFF}}},
         {BLACK, 0xFF555555, CLEAR, WHITE}},
        {"grey and alpha, 8 bits",
         {.colourType = GreyAlpha},
         {{{0, 255}, {255, 0}, {255, 0x80}, {0x55, 255}}},
         {BLACK, CLEAR, 0x80FFFFFF, 0xFF555555}},
        {"grey and alpha, 16 bits",
         {.colourType = GreyAlpha, .bitDepth = 16},
         {{{0, 0xFFFF}, {0xFFFF, 0}, {0xFFFF, 0x8080}, {0x5555, 0xFFFF}}},
         {BLACK, CLEAR, 0x80FFFFFF, 0xFF555555}},
        {"RGB, 8 bits",
         {.colourType = Rgb},
         {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0x55, 0xAA, 0xFF}}},
         {RED, 0xFF00FF00, 0xFF0000FF, 0xFF55AAFF}},
        {"RGB, 8 bits, a transparent colour, interlaced",
         {.colourType = Rgb, .interlaced = true, .transparency = {0, 0, 0, 255, 0, 0}},
         {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0x55, 0xAA, 0xFF}}},
         {RED, CLEAR, 0xFF0000FF, 0xFF55AAFF}},
        {"RGB, 16 bits, a transparent colour",
         {.colourType = Rgb, .bitDepth = 16, .transparency = {0, 0, 0xFF, 0xFF, 0, 0}},
         {{{0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0x5555, 0xAAAA, 0xFFFF}}},
         {RED, CLEAR, 0xFF0000FF, 0xFF55AAFF}},
        {"RGB, 16 bits, a transparent colour, interlaced",
         {.colourType = Rgb, .bitDepth = 16, .interlaced = true, .transparency = {0x55, 0x55, 0xAA, 0xAA, 0xFF, 0xFF}},
         {{{0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0x5555, 0xAAAA, 0xFFFF}}},
         {RED, 0xFF00FF00, 0xFF0000FF, CLEAR}},
        {"RGBA, 8 bits",
         {.colourType = Rgba},
         {{{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 0x80}, {0, 0, 0, 255}}},
         {RED, CLEAR, 0x800000FF, BLACK}},
        {"RGBA, 16 bits, interlaced",
         {.colourType = Rgba, .bitDepth = 16, .interlaced = true},
         {{{0xFFFF, 0, 0, 0xFFFF}, {0, 0xFFFF, 0, 0}, {0, 0, 0xFFFF, 0x8080}, {0, 0, 0, 0xFFFF}}},
         {RED, CLEAR, 0x800000FF, BLACK}},
        {"palette, 1 bit",
         {.colourType = Palette, .bitDepth = 1, .palette = {255, 0, 0, 0, 255, 0}},
         {{{0}, {1}, {1}, {0}}},
         {RED, 0xFF00FF00, 0xFF00FF00, RED}},
        {"palette, 2 bits, transparency",
         {.colourType = Palette, .bitDepth = 2, .palette = palette, .transparency = paletteAlpha},
         {{{0}, {1}, {2}, {3}}},
         {RED, CLEAR, 0x800000FF, WHITE}},
        {"palette, 4 bits, interlaced",
         {.colourType = Palette, .bitDepth = 4, .interlaced = true, .palette = palette},
         {{{0}, {1}, {2}, {3}}},
         {RED, 0xFF00FF00, 0xFF0000FF, WHITE}},
        {"palette, 8 bits, transparency",
         {.colourType = Palette, .palette = palette, .transparency = paletteAlpha},
         {{{3}, {2}, {1}, {0}}},
         {WHITE, 0x800000FF, CLEAR, RED}},
        {"RGB, 8 bits, the gamma of the screen",
         {.colourType = Rgb, .gammaTimes100000 = 45455},
         {{{0, 0x80, 255}, {0, 0x80, 255}, {0, 0x80, 255}, {0, 0x80, 255}}},
         {0xFF0080FF, 0xFF0080FF, 0xFF0080FF, 0xFF0080FF}},
    };
}

TEST(PictureCodecTest, ReadsEveryKindOfPngAsItIs)
{
    for (const PngKind& kind : pngKinds()) {
        const Ref<BitmapData> bitmap = PictureCodec::decode(withPixels(kind).bytes());
        // Stops the test here, since the lines below would use an empty reference.
        ASSERT_TRUE(bitmap) << kind.name;
        ASSERT_EQ(bitmap->width(), PNG_SIDE) << kind.name;
        // One look in four that is not opaque is enough to make the bitmap transparent. Where all
        // four are opaque, the bitmap must say so as well.
        const bool transparent =
            std::ranges::any_of(kind.shown, [](std::uint32_t colour) { return colour >> 24 != 0xFF; });
        EXPECT_EQ(bitmap->transparent(), transparent) << kind.name;
        for (int y = 0; y < PNG_SIDE; ++y) {
            for (int x = 0; x < PNG_SIDE; ++x)
                EXPECT_EQ(bitmap->getPixel32(x, y), kind.shown.at((x + 2 * y) % 4))
                    << kind.name << " at " << x << ", " << y;
        }
    }
}

TEST(PictureCodecTest, APngOfLinearLightIsShownInTheScreensGamma)
{
    // PNG stores gamma multiplied by 100'000, so this is a gamma of 1, where samples are
    // proportional to light.
    PngWriter file{.width = 3, .height = 1, .colourType = PngWriter::Grey, .gammaTimes100000 = 100000};
    file.samples = {0, 0x80, 0xFF};
    const Ref<BitmapData> bitmap = PictureCodec::decode(file.bytes());
    ASSERT_TRUE(bitmap);
    // Black and white are the same under any gamma, so only the middle pixel can show the
    // conversion.
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFF000000);
    EXPECT_EQ(bitmap->getPixel32(2, 0), WHITE);
    // Half the light, 0.502, is 0.735 of the way to white in sRGB.
    const std::uint32_t middle = bitmap->getPixel32(1, 0) & 0xFF;
    // 0.735 of 255 is about 187, or 0xBB, and the bounds leave three steps on either side. That
    // also admits a plain power of 1/2.2, which gives about 186.
    EXPECT_GE(middle, 0xB8u);
    EXPECT_LE(middle, 0xBEu);
}

TEST(PictureCodecTest, RefusesACorruptPng)
{
    const Bytes whole = withPixels(pngKinds().at(5)).bytes();
    // Shows that the undamaged file is accepted, so the refusals below come from the damage alone.
    ASSERT_TRUE(PictureCodec::decode(whole));
    for (const char* chunk : {"IHDR", "IDAT"})
        EXPECT_FALSE(PictureCodec::decode(PngWriter::withBadChecksum(whole, chunk))) << chunk;
    EXPECT_FALSE(PictureCodec::decode(std::span(whole).first(whole.size() / 2))) << "cut in the rows";
    // The last 12 bytes are the closing chunk: length, name and checksum, four bytes each, with no
    // content. The pixels are complete without it, and the file must still be refused.
    EXPECT_FALSE(PictureCodec::decode(std::span(whole).first(whole.size() - 12))) << "without its end";
}

TEST(PictureCodecTest, RefusesAPngBeyondTheSizeLimits)
{
    // At one bit a pixel, even the widest row stays small.
    PngWriter widest{.width = PictureCodec::MAX_SIDE, .height = 1, .colourType = PngWriter::Grey, .bitDepth = 1};
    widest.samples.assign(PictureCodec::MAX_SIDE, 1);
    const Bytes file = widest.bytes();
    const Ref<BitmapData> bitmap = PictureCodec::decode(file);
    ASSERT_TRUE(bitmap) << "a picture as wide as allowed";
    EXPECT_EQ(bitmap->width(), PictureCodec::MAX_SIDE);
    constexpr std::uint32_t SIDE = PictureCodec::MAX_SIDE;
    // The lowest height that breaks the pixel limit at full width. With a limit of 1000 pixels and
    // a side of 300 it would be 3 + 1 = 4, which makes 1200.
    constexpr auto TOO_HIGH_FOR_ITS_WIDTH = static_cast<std::uint32_t>(PictureCodec::MAX_PIXELS / SIDE + 1);
    // Only the claimed size changes, the rows stay those of the accepted file. The three pairs
    // break the width, the height and the product in turn.
    for (const auto& [width, height] : {std::pair{SIDE + 1, 1u}, {1u, SIDE + 1}, {SIDE, TOO_HIGH_FOR_ITS_WIDTH}})
        EXPECT_FALSE(PictureCodec::decode(PngWriter::claimingSize(file, width, height))) << width << " x " << height;
}

TEST(PictureCodecTest, RefusesEveryCutOfAPngAndEveryDamageButToItsTransparentColour)
{
    // This kind is interlaced and has a transparent colour of three 16-bit samples, six bytes in
    // all.
    const Bytes whole = withPixels(pngKinds().at(12)).bytes();
    ASSERT_TRUE(PictureCodec::decode(whole));
    // Starts from the empty file and stops one byte short of the whole.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(PictureCodec::decode(std::span(whole).first(size))) << "cut to " << size << " bytes";
    // Every chunk has a checksum; only the transparent colour is one that the picture can do without.
    const std::size_t transparency =
        std::string_view(reinterpret_cast<const char*>(whole.data()), whole.size()).find("tRNS");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes damaged = whole;
        // Flips a single bit, so the byte is certain to differ from what it was.
        damaged[at] ^= 0x10;
        const Ref<BitmapData> bitmap = PictureCodec::decode(damaged);
        // The chunk begins four bytes before its name, with its length, and goes on with the name,
        // six bytes of colour and a checksum of four: 18 bytes in all. Adding 4 on the left avoids
        // a subtraction on unsigned numbers.
        const bool inTransparency = at + 4 >= transparency && at < transparency + 4 + 6 + 4;
        // Damage here may lead to a refusal or to a picture without its transparent colour, so an
        // accepted picture is checked for its width only. An empty result goes to the branch below
        // and passes there.
        if (inTransparency && bitmap)
            EXPECT_EQ(bitmap->width(), PNG_SIDE) << "damaged at " << at;
        else
            EXPECT_FALSE(bitmap) << "damaged at " << at;
    }
}

TEST(PictureCodecTest, APngFullOfCompressedTextCostsNoMoreMemoryThanItsPixels)
{
    // Each text inflates to nearly the most that the decoder gives one chunk.
    constexpr std::size_t TEXT_SIZE = 7'900'000;
    // Together the texts inflate to 790 MB, far above the allowed growth of 50 MB, so a decoder
    // that kept them would fail the test.
    constexpr int TEXTS = 100;
    constexpr double MOST_PEAK_GROWTH_MB = 50;
    PngKind kind = pngKinds().at(12);
    kind.file.comment.assign(TEXT_SIZE, 'a');
    kind.file.commentChunks = TEXTS;
    const Bytes file = withPixels(kind).bytes();
    kind.file.comment.clear();
    // Measured after the file is built, so that its own memory counts as part of the start.
    const ProcessMemory start = ProcessMemory::now();
    // Building the file has raised the peak already. Unless it can be reset, the difference below
    // would measure that work instead of the decoder.
    if (!ProcessMemory::clearPeak())
        GTEST_SKIP() << "the system keeps the memory peak of the process";
    const Ref<BitmapData> bitmap = PictureCodec::decode(file);
    EXPECT_LT(ProcessMemory::now().peak - start.resident, MOST_PEAK_GROWTH_MB);
    ASSERT_TRUE(bitmap);
    // In the first row y is 0, so the pattern comes down to x % 4.
    for (int x = 0; x < PNG_SIDE; ++x)
        EXPECT_EQ(bitmap->getPixel32(x, 0), kind.shown.at(x % 4)) << x;
}

TEST(SvgAssetTest, FillsTheSizeAskedFor)
{
    const SvgAsset coin("money/cents25.svg");
    EXPECT_GT(coin.size().x, 0);
    const auto bitmap = coin.rasterise(80, 40);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0u);
    // Column 75 is near the right edge, so the drawing is stretched to the full width. Fitted as a
    // square of 40 in the middle, it would end at column 60.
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
        // Nothing may be heard before the wait: results come as later events, not from within the
        // call that starts the load.
        EXPECT_EQ(heard, "");
        waitForAsyncWork();
        // Hands over what was heard and empties it, so a test can ask again for its next load.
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
    // Starts while the first load is still pending. A single complete is expected, so the replaced
    // load has to end without an event.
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
        // Read before any waiting: the content is there already for a promise that is not
        // asynchronous, and still missing for the other.
        EXPECT_EQ(!loader->content(), isAsync);
        // The event comes after the wait in both cases, even when the content was there at once.
        EXPECT_EQ(outcome(), "complete");
    }
}

TEST_F(LoaderTest, EveryFailureIsOneInputOutputError)
{
    // Three different failures: a file that is no picture, a path that the server lacks, and a
    // scheme other than those of files and the web.
    for (const std::string& url : {folder.write("a.png", "text"), server.url("/none.png"), std::string("ftp://a/b")}) {
        loader->load(url);
        EXPECT_EQ(outcome(), "error") << url;
        EXPECT_FALSE(loader->content());
    }
}

} // namespace
} // namespace velmora
