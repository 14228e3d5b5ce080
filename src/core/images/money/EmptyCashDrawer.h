#pragma once

#include "core/display/shapes/Rectangle1.h"
#include "core/images/money/AcceptedNumbers.h"

namespace velmora {

/// The empty till: a black box with a row of note drawers above layers of coin bins.
class EmptyCashDrawer : public DrawPrimitive1 {
    REFLECTED(EmptyCashDrawer, DrawPrimitive1)

public:
    EmptyCashDrawer();

    /// Whether the size and the walls follow from the bill width and the counts instead of the nominal size.
    bool autosize() const { return autosize_; }
    void setAutosize(bool autosize) { autosize_ = autosize; }
    double billWidth() const { return billWidth_; }
    void setBillWidth(double width) { acceptPositive("billWidth", billWidth_, width); }
    double binBorderThickness() const { return binBorderThickness_; }
    void setBinBorderThickness(double thickness)
    {
        acceptPositive("binBorderThickness", binBorderThickness_, thickness);
    }
    double numBillDrawers() const { return numBillDrawers_; }
    void setNumBillDrawers(double count) { acceptCount("numBillDrawers", numBillDrawers_, count); }
    double numBillRows() const { return numBillRows_; }
    void setNumBillRows(double count) { acceptCount("numBillRows", numBillRows_, count); }
    double numCoinLayers() const { return numCoinLayers_; }
    void setNumCoinLayers(double count) { acceptCount("numCoinLayers", numCoinLayers_, count); }
    double numCoinBinsPerLayer() const { return numCoinBinsPerLayer_; }
    void setNumCoinBinsPerLayer(double count) { acceptCount("numCoinBinsPerLayer", numCoinBinsPerLayer_, count); }

    void draw() override;

    /// The note drawers, even when their row is hidden, and then the coin bins layer by layer.
    const std::vector<Ref<Rectangle1>>& drawerInstanceArray() const { return drawerInstanceArray_; }
    Ref<Rectangle1> lastCoinSlot() const;
    double heightBillDrawer() const { return numBillRows_ > 0 ? billWidth_ + binBorderThickness_ : 0; }

private:
    double noteHeight() const;
    Point fittedSize() const;
    void checkFit(Point noteDrawer, Point coinBin) const;
    Ref<Rectangle1> addBox(Point corner, Point size, Colour colour, FillType fillType);

    bool autosize_ = false;
    double billWidth_ = 100;
    double binBorderThickness_ = 5;
    double numBillDrawers_ = 5;
    double numBillRows_ = 1;
    double numCoinLayers_ = 2;
    double numCoinBinsPerLayer_ = 3;
    std::vector<Ref<Rectangle1>> drawerInstanceArray_;
};

} // namespace velmora
