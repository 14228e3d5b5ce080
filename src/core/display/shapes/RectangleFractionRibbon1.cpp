/*
 * Turns weighted colours into the stops of a linear gradient and has the base class draw the
 * rectangle with it. Each band gets one stop at its middle, so its colour is pure there and blends
 * towards its neighbours.
 */
#include "core/display/shapes/RectangleFractionRibbon1.h"

namespace velmora {
namespace {

constexpr double LAST_RATIO = 255;

} // namespace

DESCRIBE(RectangleFractionRibbon1)
{
    info.field("coloursArray", &RectangleFractionRibbon1::coloursArray_);
}

Value ValueTraits<ColourBand>::write(const ColourBand& band)
{
    return Record{{"colour", band.colour}, {"weight", band.weight}};
}

bool ValueTraits<ColourBand>::read(const Value& value, ColourBand& result)
{
    // The result is overwritten even when the value is not a record, so a caller must check the
    // return value before using it.
    result = {value["colour"].toUint(), value["weight"].toNumber()};
    return value.isRecord();
}

void RectangleFractionRibbon1::construct()
{
    Super::construct();
    setFillType(FillType::Gradient);
    createGradientBoxArray().rotation = 0;
}

void RectangleFractionRibbon1::draw()
{
    double total = 0;
    for (const ColourBand& band : coloursArray_)
        total += band.weight;

    std::vector<Colour> colours;
    std::vector<double> ratios;
    double weightSoFar = 0;
    double bandStart = 0;
    for (const ColourBand& band : coloursArray_) {
        weightSoFar += band.weight;
        // Rounding the running total, not each band's own width, keeps rounding errors from adding
        // up. Three equal weights end at 85, 170 and 255, with middles of 42.5, 127.5 and 212.5
        // before rounding.
        const double bandEnd = toInt(round(LAST_RATIO * weightSoFar / total));
        colours.push_back(band.colour);
        ratios.push_back(round((bandStart + bandEnd) / 2));
        bandStart = bandEnd;
    }

    // The stops must be in place before the base draw, which uses the fill.
    beginGradientFillArray().setProps({{"colors", colours},
                                       {"alphas", std::vector<double>(colours.size(), 1)},
                                       {"ratios", ratios},
                                       {"interpolationMethod", "linearRGB"}});
    Super::draw();
}

} // namespace velmora
