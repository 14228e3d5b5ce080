#pragma once

#include "core/images/money/EmptyCashDrawer.h"
#include "core/images/money/MoneyDisplay.h"

namespace velmora {

/// A till with money in it: notes on their sides in the drawers, coins in the bins. In the standard drawer each value
/// has a slot of its own; otherwise the slots are counted out and filled in list order.
class MoneyCashDrawer : public MoneyDisplay {
    REFLECTED(MoneyCashDrawer, MoneyDisplay)

public:
    bool useStandardDrawer() const { return useStandardDrawer_; }
    void setUseStandardDrawer(bool standard) { useStandardDrawer_ = standard; }
    double numBillDrawers() const { return numBillDrawers_; }
    void setNumBillDrawers(double count) { acceptCount("numBillDrawers", numBillDrawers_, count); }
    double numBillRows() const { return numBillRows_; }
    void setNumBillRows(double count) { acceptCount("numBillRows", numBillRows_, count); }
    double numCoinLayers() const { return numCoinLayers_; }
    void setNumCoinLayers(double count) { acceptCount("numCoinLayers", numCoinLayers_, count); }
    double numCoinBinsPerLayer() const { return numCoinBinsPerLayer_; }
    void setNumCoinBinsPerLayer(double count) { acceptCount("numCoinBinsPerLayer", numCoinBinsPerLayer_, count); }

    void draw() override;

    Ref<Rectangle1> lastCoinSlot() const { return graphic_->lastCoinSlot(); }
    double trayThickness() const { return graphic_->binBorderThickness(); }

private:
    /// How many drawers, rows, layers and bins the till is drawn with.
    struct Layout {
        double drawers;
        double billRows;
        double coinLayers;
        double binsPerLayer;
    };

    Layout standardLayout(double notes, double coins);
    Layout freeLayout(double notes, double coins) const;
    void fillSlots(std::size_t drawers);

    bool useStandardDrawer_ = true;
    bool lastTimeHadBills_ = false;
    double numBillRows_ = 1;
    double numBillDrawers_ = NaN;
    double numCoinLayers_ = NaN;
    double numCoinBinsPerLayer_ = NaN;
    Ref<EmptyCashDrawer> graphic_;
};

} // namespace velmora
