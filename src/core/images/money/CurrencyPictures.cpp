/*
 * Chooses a raster size for a coin or note, measures it, and keeps one raster per value and size
 * for the run. A caller takes the size from sizeFor and hands it to metrics and picture, which
 * work from the same table row, so the measured and the rasterised proportions agree.
 */
#include "core/images/money/CurrencyPictures.h"

#include "platform/codec/SvgAsset.h"
#include "platform/display/BitmapData.h"
#include "platform/object/RunState.h"
#include "platform/system/Capabilities.h"
#include <map>

namespace velmora {
namespace {

/// One size of every picture. Coins are square, and their pixels are the unit of `noteRelativeWidth`.
struct SizeRow {
    std::string_view suffix;
    std::array<int, Denominations::COIN_COUNT> coinWidths;
    int noteWidth;
    int noteHeight;
    int noteRelativeWidth;
    /// How far a coin is enlarged before the next size takes over.
    double coinStretch;
};

// The rows follow the order of ImageSize, since rowOf indexes by it. Some suffixes differ from the
// enumerators: Bit goes with Small and MaxBit with Max.
constexpr std::array<SizeRow, 8> SIZES = {{
    {"Nano", {20, 22, 19, 25, 25, 28, 29}, 25, 11, 63, 1.4},
    {"Tiny", {40, 44, 38, 50, 50, 56, 59}, 50, 23, 125, 1.11},
    {"Smaller", {60, 67, 57, 75, 75, 83, 88}, 75, 33, 188, 1.05},
    {"Bit", {80, 89, 76, 100, 100, 111, 117}, 100, 46, 250, 1.24},
    {"MedSmall", {140, 156, 132, 175, 175, 194, 205}, 175, 80, 438, 1.25},
    {"Medium", {200, 222, 189, 250, 250, 278, 293}, 250, 115, 625, 1.2},
    {"Large", {399, 444, 378, 500, 500, 555, 587}, 500, 229, 1250, 1.2},
    {"MaxBit", {794, 884, 752, 995, 995, 1105, 1167}, 1000, 458, 2500, Infinity},
}};

const SizeRow& rowOf(ImageSize size)
{
    return SIZES[static_cast<std::size_t>(size)];
}

ImageSize noteSize(double billWidth)
{
    if (billWidth <= 55)
        return ImageSize::Tiny;
    if (billWidth <= 115)
        return ImageSize::Small;
    if (billWidth <= 200)
        return ImageSize::MedSmall;
    if (billWidth < 375)
        return ImageSize::Medium;
    return billWidth < 750 ? ImageSize::Large : ImageSize::Max;
}

// Walks up from the smallest size to the first whose limit exceeds the bill width. For 150 from
// Tiny, 1.11 * 125 = 138.75 is too low and 1.05 * 188 = 197.4 is enough, giving Smaller.
ImageSize coinSize(double billWidth, ImageSize smallest)
{
    for (auto i = static_cast<std::size_t>(smallest); i < SIZES.size(); ++i) {
        if (billWidth < SIZES[i].coinStretch * SIZES[i].noteRelativeWidth)
            return static_cast<ImageSize>(i);
    }
    // Reached when the width is NaN or infinite, as neither is below the last row's Infinity.
    return ImageSize::Max;
}

/// The money pictures rasterised so far in this run, by name.
struct Rasters {
    std::map<std::string, Ref<BitmapData>> byName;
};

} // namespace

CurrencyPictures::Metrics CurrencyPictures::metrics(unsigned valueInCents, ImageSize size)
{
    const SizeRow& row = rowOf(size);
    if (Denominations::isNote(valueInCents))
        return {row.noteWidth, row.noteHeight, 1};
    // 25 cents at Tiny gives 50 / 125 = 0.4 of the bill width. value() throws for a number up to
    // 200 that is no denomination.
    const int width = row.coinWidths[Denominations::valueIndex(valueInCents).value()];
    return {width, width, static_cast<double>(width) / row.noteRelativeWidth};
}

ImageSize CurrencyPictures::sizeFor(unsigned valueInCents, double billWidth, ImageSize smallestCoin)
{
    return Denominations::isNote(valueInCents) ? noteSize(billWidth) : coinSize(billWidth, smallestCoin);
}

std::string CurrencyPictures::name(unsigned valueInCents, ImageSize size)
{
    return "cents" + std::to_string(valueInCents) + std::string(rowOf(size).suffix);
}

Ref<BitmapData> CurrencyPictures::picture(unsigned valueInCents, ImageSize size)
{
    Ref<BitmapData>& raster = runState<Rasters>().byName[name(valueInCents, size)];
    if (!raster) {
        const Metrics wanted = metrics(valueInCents, size);
        // Rounded up to a whole number: a ratio of 1.5 gives 2, so a 50 by 23 note is rasterised
        // at 100 by 46.
        const int density = toInt(std::ceil(Capabilities::screen().pixelRatio));
        raster = SvgAsset("money/cents" + std::to_string(valueInCents) + ".svg")
                     .rasterise(wanted.actualWidth * density, wanted.actualHeight * density);
    }
    return raster;
}

} // namespace velmora
