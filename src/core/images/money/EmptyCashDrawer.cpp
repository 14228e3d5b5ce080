/*
 * Rebuilds the till from rectangles on each draw: the outer box, then the note drawers, then the
 * coin bins. With autosize the outer size grows out of the contents; without it the contents
 * divide the given size. The setters here only store values, so the boxes and the slot list follow
 * at the next draw.
 */
#include "core/images/money/EmptyCashDrawer.h"

#include "core/images/money/Denominations.h"
#include "core/utils/kyColour.h"

namespace velmora {
namespace {

constexpr Point NOMINAL_SIZE = {280, 200};
// Half a wall as a fraction of the bill width; draw rounds it before doubling, so the wall is an
// even whole number.
constexpr double HALF_WALL_SHARE = 0.025;
constexpr Colour NOTE_DRAWER_COLOUR = 0x444444;
constexpr Colour COIN_BIN_COLOUR = 0x333333;

} // namespace

DESCRIBE(EmptyCashDrawer)
{
    info.property("autosize", &EmptyCashDrawer::autosize, &EmptyCashDrawer::setAutosize);
    info.property("billWidth", &EmptyCashDrawer::billWidth, &EmptyCashDrawer::setBillWidth);
    info.property("binBorderThickness", &EmptyCashDrawer::binBorderThickness, &EmptyCashDrawer::setBinBorderThickness);
    info.property("numBillDrawers", &EmptyCashDrawer::numBillDrawers, &EmptyCashDrawer::setNumBillDrawers);
    info.property("numBillRows", &EmptyCashDrawer::numBillRows, &EmptyCashDrawer::setNumBillRows);
    info.property("numCoinLayers", &EmptyCashDrawer::numCoinLayers, &EmptyCashDrawer::setNumCoinLayers);
    info.property("numCoinBinsPerLayer", &EmptyCashDrawer::numCoinBinsPerLayer,
                  &EmptyCashDrawer::setNumCoinBinsPerLayer);
}

EmptyCashDrawer::EmptyCashDrawer()
{
    Super::setDrawWidth(NOMINAL_SIZE.x);
    Super::setDrawHeight(NOMINAL_SIZE.y);
}

Ref<Rectangle1> EmptyCashDrawer::lastCoinSlot() const
{
    return drawerInstanceArray_.empty() ? nullptr : drawerInstanceArray_.back();
}

void EmptyCashDrawer::draw()
{
    removeChildren();
    drawerInstanceArray_.clear();
    // The setter lets NaN through, and NaN rows would make drawer.y, and with it the bins' corners
    // and heights, NaN.
    if (isnan(numBillRows_))
        numBillRows_ = 0;
    // Overwrites any thickness set before, and must come ahead of wall, fittedSize and
    // heightBillDrawer, which use it. A bill width of 150 gives 2 * round(3.75) = 8.
    if (autosize_)
        binBorderThickness_ = 2 * round(HALF_WALL_SHARE * billWidth_);

    const Point wall = {binBorderThickness_, binBorderThickness_};
    const Point size = autosize_ ? fittedSize() : Point{drawWidth(), drawHeight()};
    const Point inside = size - wall * 2;
    const Point drawer = {inside.x / numBillDrawers_, numBillRows_ * heightBillDrawer()};
    // The bins share the height that the note drawers leave. With the default settings, inside is
    // 270 by 190 and the drawers take 105, so a bin is 90 by 42.5.
    const Point bin = {inside.x / numCoinBinsPerLayer_, (inside.y - drawer.y) / numCoinLayers_};
    checkFit(drawer, bin);

    addBox({}, size, kyColour::BLACK, FillType::Solid);
    for (int i = 0; i < numBillDrawers_; ++i) {
        drawerInstanceArray_.push_back(
            addBox(wall + Point{i * drawer.x, 0}, drawer, NOTE_DRAWER_COLOUR, FillType::Gradient));
        // Hidden drawers stay in the array, so the coin bins still start at index numBillDrawers_.
        drawerInstanceArray_.back()->setVisible(numBillRows_ > 0);
    }
    for (int layer = 0; layer < numCoinLayers_; ++layer) {
        for (int i = 0; i < numCoinBinsPerLayer_; ++i) {
            const Point corner = wall + Point{i * bin.x, drawer.y + layer * bin.y};
            drawerInstanceArray_.push_back(addBox(corner, bin, COIN_BIN_COLOUR, FillType::Gradient));
        }
    }
}

double EmptyCashDrawer::noteHeight() const
{
    return billWidth_ * Denominations::NOTE_ASPECT_RATIO;
}

// Notes lie with their long side down the till, so each is noteHeight across. Bill width 150,
// walls of 8, 5 drawers, 1 row and 2 layers give 5 * 68.7 + 8 * 8 = 407.5 by 150 + 2 * 68.7 + 6 *
// 8 = 335.4.
Point EmptyCashDrawer::fittedSize() const
{
    const double wallsAcross = numBillDrawers_ + 3;
    const double wallsDown = numBillRows_ + numCoinLayers_ + (numCoinLayers_ > 0 ? 3 : 2);
    return {numBillDrawers_ * noteHeight() + wallsAcross * binBorderThickness_,
            numBillRows_ * billWidth_ + numCoinLayers_ * noteHeight() + wallsDown * binBorderThickness_};
}

// Only warns; the till is drawn regardless. An exact fit counts as too tight.
void EmptyCashDrawer::checkFit(Point noteDrawer, Point coinBin) const
{
    if (noteHeight() >= noteDrawer.x || (numBillRows_ > 0 && billWidth_ >= heightBillDrawer()))
        warn("a note does not fit its drawer");
    if (numCoinLayers_ > 0 && billWidth_ * Denominations::LARGEST_COIN_RATIO >= min(coinBin.x, coinBin.y))
        warn("the largest coin does not fit its bin");
}

Ref<Rectangle1> EmptyCashDrawer::addBox(Point corner, Point size, Colour colour, FillType fillType)
{
    return DisplayObject1::create<Rectangle1>(this, {{"x", corner.x},
                                                     {"y", corner.y},
                                                     {"drawWidth", size.x},
                                                     {"drawHeight", size.y},
                                                     {"fillColour", colour},
                                                     {"fillType", fillType},
                                                     {"outlineColour", kyColour::BLACK},
                                                     {"outlineThickness", binBorderThickness_}});
}

} // namespace velmora
