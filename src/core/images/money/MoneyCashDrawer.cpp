/*
 * Each draw rebuilds the till: `draw` clears the old currencies, counts notes and coins, and takes
 * a `Layout` from `standardLayout` or `freeLayout`. From it a new `EmptyCashDrawer` is made, and
 * `fillSlots` then puts the listed values into that graphic's slots. The slot index ties the steps
 * together: drawers come first and coin bins start at index `drawers`. Setters only store, so a
 * change shows at the next draw.
 */
#include "core/images/money/MoneyCashDrawer.h"

#include "core/images/money/Denominations.h"
#include <algorithm>

namespace velmora {
namespace {

constexpr double STANDARD_DRAWERS = 5;
constexpr double STANDARD_LAYERS = 2;
constexpr double STANDARD_BINS_PER_LAYER = 4;
constexpr double ON_ITS_SIDE = 90;

} // namespace

DESCRIBE(MoneyCashDrawer)
{
    info.property("useStandardDrawer", &MoneyCashDrawer::useStandardDrawer, &MoneyCashDrawer::setUseStandardDrawer);
    info.property("numBillDrawers", &MoneyCashDrawer::numBillDrawers, &MoneyCashDrawer::setNumBillDrawers);
    info.property("numBillRows", &MoneyCashDrawer::numBillRows, &MoneyCashDrawer::setNumBillRows);
    info.property("numCoinLayers", &MoneyCashDrawer::numCoinLayers, &MoneyCashDrawer::setNumCoinLayers);
    info.property("numCoinBinsPerLayer", &MoneyCashDrawer::numCoinBinsPerLayer,
                  &MoneyCashDrawer::setNumCoinBinsPerLayer);
}

void MoneyCashDrawer::draw()
{
    // The old currencies go first, together with their references; otherwise, when the new list is
    // shorter, label updates would still reach currencies of the previous picture.
    clearCurrencies();
    container()->removeChildren();

    const std::vector<int>& values = currencyValuesToDisplay();
    const auto notes = static_cast<double>(std::count_if(values.begin(), values.end(), Denominations::isNote));
    // What is not a note counts as a coin. The counts are doubles because they are compared with
    // settings in which NaN means "not set".
    const double coins = static_cast<double>(values.size()) - notes;
    const Layout layout = useStandardDrawer_ ? standardLayout(notes, coins) : freeLayout(notes, coins);
    numBillRows_ = layout.billRows;

    // Has to be in place before `fillSlots`, which reads the slots from this graphic.
    graphic_ = DisplayObject1::create<EmptyCashDrawer>(container(), {{"autosize", true},
                                                                     {"billWidth", billWidth()},
                                                                     {"numBillDrawers", layout.drawers},
                                                                     {"numBillRows", layout.billRows},
                                                                     {"numCoinLayers", layout.coinLayers},
                                                                     {"numCoinBinsPerLayer", layout.binsPerLayer}});
    fillSlots(toUint(std::ceil(layout.drawers)));
    addChild(container());
}

// Not const, because it remembers whether the last list with values held notes. That flag starts
// false, so a till first drawn with an empty list gets coin bins and no bill row.
MoneyCashDrawer::Layout MoneyCashDrawer::standardLayout(double notes, double coins)
{
    // An emptied till keeps the kind of slots that it last had.
    const bool empty = notes + coins == 0;
    if (!empty)
        lastTimeHadBills_ = notes > 0;
    const bool hasBins = empty ? !lastTimeHadBills_ : coins > 0;
    return {STANDARD_DRAWERS, lastTimeHadBills_ ? 1.0 : 0.0, hasBins ? STANDARD_LAYERS : 0,
            hasBins ? STANDARD_BINS_PER_LAYER : 0};
}

MoneyCashDrawer::Layout MoneyCashDrawer::freeLayout(double notes, double coins) const
{
    // An unset drawer count is NaN, which fails the comparison just as a count below the number of
    // notes does, and both fall back to the computed count. With nothing set, 3 notes and 4 coins
    // give max(3, 2) = 3 drawers, ceil(4 / 3) = 2 layers and ceil(4 / 2) = 2 bins per layer.
    const double drawers = max(1, numBillDrawers_ >= notes ? numBillDrawers_ : max(notes, std::ceil(coins / 2)));
    const double layers = isnan(numCoinLayers_) ? std::ceil(coins / drawers) : numCoinLayers_;
    // Without coins the computed layer count is 0, and the test keeps it out of the division.
    const double neededBins = layers > 0 ? std::ceil(coins / layers) : 0;
    return {drawers, notes > 0 ? 1.0 : 0.0, layers, isnan(numCoinBinsPerLayer_) ? neededBins : numCoinBinsPerLayer_};
}

void MoneyCashDrawer::fillSlots(std::size_t drawers)
{
    const std::vector<Ref<Rectangle1>>& slots = graphic_->drawerInstanceArray();
    std::size_t nextDrawer = 0;
    std::size_t nextBin = drawers;
    for (std::size_t position = 0; position < currencyValuesToDisplay().size(); ++position) {
        const int value = currencyValuesToDisplay()[position];
        const std::optional<std::size_t> index = Denominations::valueIndex(value);
        if (!index) {
            trace("no money is placed for the value ", value);
            continue;
        }

        const bool note = Denominations::isNote(value);
        // Relies on `valueIndex` numbering the coins before the notes: a note's index less
        // `COIN_COUNT` is its drawer, and a coin's index is its bin, counted from the first bin.
        const std::size_t ownSlot = note ? *index - Denominations::COIN_COUNT : drawers + *index;
        // The counters move only when slots are filled in list order, so equal values then take a
        // slot each; in the standard drawer they share one.
        const std::size_t slot = useStandardDrawer_ ? ownSlot : (note ? nextDrawer : nextBin)++;
        if (slot < slots.size())
            addCurrencyReference(position, slots[slot], {{"rotation", note ? ON_ITS_SIDE : 0}}, Align::Centre,
                                 VAlign::Middle);
        else
            warn("there is no bin for the value ", value);
    }
}

} // namespace velmora
