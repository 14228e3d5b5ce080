/*
 * Works out the smallest, largest and default tile size and adapts the tool to a resize. The
 * largest size is the lesser of what the drawer and the grid allow, while the smallest follows the
 * button size but stays within the last largest. Both are recorded as last values, and
 * setDefaultZoomFactor picks a size between them by the screen's diagonal. The grid also supplies
 * the margins within which a selection may move.
 */
#include "apps/tools/pavito/Pavito.h"

#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "apps/tools/pavito/drawer/Pavito_SelectionPanel.h"
#include "apps/tools/pavito/panels/Pavito_TotalTallyButtonPanel.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "core/utils/DeviceRules.h"
#include "core/utils/SystemUtil.h"

// Element size, the default size and the reaction to a resize.

namespace velmora {

namespace {

constexpr double SMALLEST_ELEMENT = 20;
constexpr double ELEMENT_SHARE_OF_BUTTON = 0.5;
constexpr double ROWS_THAT_MUST_FIT = 10;
constexpr double COLUMNS_THAT_MUST_FIT = 11;
constexpr double HEIGHT_SHARE_BEFORE_DRAWER = 0.08;

// One band of diagonals: the share applies below the limit, and the limit itself belongs to the
// next band. The table must run in ascending order, because the first match wins.
struct DefaultShare {
    double belowDiagonal;
    double share;
};

/// How far from the smallest to the largest size the default lies, by the screen's diagonal in inches.
constexpr DefaultShare DEFAULT_SHARES[] = {{6.5, 0.75}, {10.5, 0.5}, {Infinity, 0.4}};

// A diagonal of 6 inches gives 0.75, one of exactly 6.5 gives 0.5 and one of 12 gives 0.4.
double defaultShare(double diagonal)
{
    for (const DefaultShare& band : DEFAULT_SHARES) {
        if (diagonal < band.belowDiagonal)
            return band.share;
    }
    // Reached by a diagonal that is infinite or NaN, since neither compares as less than the last
    // limit.
    return DEFAULT_SHARES[std::size(DEFAULT_SHARES) - 1].share;
}

/// The largest cell of which the rows and columns that must fit lie within the grid's whole cells.
double largestToFit(const Pavito_Grid& grid, double effectiveWidth, double effectiveHeight)
{
    // An effective area of 590 by 620 with offsets of 40 and 20 allows 550 / 11 = 50 across and
    // 600 / 10 = 60 down, so the answer is 50. Rounding down keeps the last row and column inside.
    return std::floor(min((effectiveHeight - grid.yOffset()) / ROWS_THAT_MUST_FIT,
                          (effectiveWidth - grid.xOffset()) / COLUMNS_THAT_MUST_FIT));
}

} // namespace

// A button of 51 gives a rounded-up half of 26, while one of 30 gives 15 and is raised to 20.
double Pavito::minimumButtonBasedSize() const
{
    return max(SMALLEST_ELEMENT, std::ceil(ELEMENT_SHARE_OF_BUTTON * SystemUtil::getButtonSize()));
}

double Pavito::minElementSize()
{
    // The last recorded largest size caps the smallest, so a cramped grid lowers both: with a
    // largest of 18 the smallest is 18, not 20.
    const double size = round(min(lastMaxElementSize(), minimumButtonBasedSize()));
    setLastMinElementSize(size);
    return size;
}

double Pavito::gridBasedMaxElementSize() const
{
    const Ref<Pavito_Workspace> tiles = tileWorkspace();
    const Ref<Pavito_Grid> grid = tiles ? tiles->ctGrid() : nullptr;
    // NaN says that there is no grid to measure yet.
    if (!grid)
        return NaN;
    return largestToFit(*grid, grid->effectiveWidth(), grid->effectiveHeight());
}

double Pavito::drawerBasedMaxElementSize() const
{
    if (const Ref<Pavito_SelectionPanel> drawer = tileSelectionPanel())
        return drawer->scaleBasedMaxElementSize();
    // An estimate for the time before the drawer exists. A height of 800 with buttons of 50 leaves
    // 700, of which 0.08 is 56.
    return round(max(minimumButtonBasedSize(), (appHeight() - 2 * buttonSize()) * HEIGHT_SHARE_BEFORE_DRAWER));
}

// Besides returning the size it records it, and minElementSize and setDefaultZoomFactor read that
// record.
double Pavito::maxElementSize()
{
    const double size = min(drawerBasedMaxElementSize(), gridBasedMaxElementSize());
    setLastMaxElementSize(size);
    return size;
}

// The whole columns and rows of the grid depend on the size of its cells, so the grid of one size can allow less
// than the grid drawn for another would.
double Pavito::maxElementSizeWith(double elementSize)
{
    const Ref<Pavito_Workspace> tiles = tileWorkspace();
    const Ref<Pavito_Grid> grid = tiles ? tiles->ctGrid() : nullptr;
    if (!grid)
        return NaN;
    // The grid is asked what its whole cells would cover at the given size, without being redrawn.
    // Unlike maxElementSize, this leaves the recorded largest size alone, so it can be used to try
    // out a size.
    const double width = grid->effectiveSize(grid->drawWidth(), grid->xOffset(), elementSize);
    const double height = grid->effectiveSize(grid->drawHeight(), grid->yOffset(), elementSize);
    return min(drawerBasedMaxElementSize(), largestToFit(*grid, width, height));
}

void Pavito::setDefaultZoomFactor()
{
    setMinElementSize();
    setMaxElementSize();
    const double smallest = lastMinElementSize();
    const double largest = lastMaxElementSize();
    // With bounds of 25 and 65 and a diagonal of 10 inches, the size is 25 + 40 * 0.5 = 45.
    const double size = round(smallest + (largest - smallest) * defaultShare(DeviceRules::diagonalScreensize()));
    // Rounding can lift the size above a fractional largest one, hence the second limit.
    setZoomFactor(min(size, largest), true);
    setPanelXOffset();
}

void Pavito::recalculateMultiSelectorMargins()
{
    const Ref<Pavito_Workspace> tiles = tileWorkspace();
    const Ref<Pavito_Grid> grid = tiles ? tiles->ctGrid() : nullptr;
    const Ref<App_MultiSelect> selector = multiSelector();
    if (!grid || !selector)
        return;
    // The right and bottom margins reach from the last whole cell to the edge of the app, so they
    // include any strip of part cells. That strip is also given separately: a grid drawn 730 wide
    // with 700 in whole cells has 30 of it.
    selector->setMoveBottomMargin(appHeight() - grid->effectiveHeight());
    selector->setMoveRightMargin(appWidth() - grid->effectiveWidth());
    selector->setPartCellsInMargins(grid->drawWidth() - grid->effectiveWidth(),
                                    grid->drawHeight() - grid->effectiveHeight());
    selector->setMoveTopMargin(grid->yOffset());
    selector->setMoveLeftMargin(grid->xOffset());
}

void Pavito::initiateResize(const Ref<Event>& event)
{
    // The count dialog gets its new limits before the base class handles the resize. Another kind
    // of count panel, or none, is passed over.
    if (const auto countPanel = as<Pavito_TotalTallyButtonPanel>(totalTallyButtonPanel()))
        countPanel->recalculateCountDialogMaxDimensions();
    Super::initiateResize(event);
    // The opening dialog may need another orientation in the new window, and its layer order is
    // set again after the base resize.
    if (isOpeningDialogVisible()) {
        pavitoOpeningDialog_->adjustOrientationIfNeeded();
        orderLayersForOpeningDialogs();
    }
}

} // namespace velmora
