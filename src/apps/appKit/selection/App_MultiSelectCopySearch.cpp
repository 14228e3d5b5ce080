// The copy button's search for a free place beside the selection.

#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "core/display/grids/GridRectangular1.h"

#include <algorithm>
#include <bitset>

namespace velmora {

namespace {

using Side = App_MultiSelectCopyButton1::Side;

// Counts the sides from 0 to 3. FreshRight, at -1, is another form of Right and is not counted.
constexpr int SIDE_COUNT = 4;
// The limit for one length of step: the count starts again when a step is halved.
constexpr int MAX_TRIES = 6;
/// In pixels: an offset beyond this is always far enough to be noticed.
constexpr double NOTICEABLE_OFFSET = 30;
/// In pixels: how far up and left of the copies a panel is looked for.
constexpr double PANEL_SEARCH_LEAD = 4;
/// In pixels: the share of a selection's width that may be outline rather than object.
constexpr double OUTLINE_ALLOWANCE = 2;

// The horizontal sides have the odd values -1, 1 and 3. In C++ -1 % 2 is -1, so the comparison
// must be with 0 and not with 1.
bool isHorizontal(Side side)
{
    return static_cast<int>(side) % 2 != 0;
}

bool isRight(Side side)
{
    return side == Side::Right || side == Side::FreshRight;
}

// Goes round the sides in enum order, so Right (3) and one quarter gives 4 % 4 = 0,
// VerticalThenLeft. The remainder keeps its sign: 0 and -1 quarter gives FreshRight, which counts
// as right, and FreshRight and -1 gives -2, which has no side of its own and is mapped to
// VerticalThenRight.
Side turned(Side side, int quarters)
{
    const int next = (static_cast<int>(side) + quarters) % SIDE_COUNT;
    return next == -2 ? Side::VerticalThenRight : static_cast<Side>(next);
}

/// The selection's size and the spacing, or as much of that as the grid has room for.
double stepFor(double size, double gridSize, double spacing)
{
    // With a spacing of 2, a selection of 10 cells in a grid of 100 has room 88 and steps by 12.
    // One of 15 cells in a grid of 30 has room 13 and steps by 13, less than its own size. When
    // the room is negative the step is 0.
    const double room = gridSize - size - spacing;
    const double step = max(0, min(size, room));
    return step == size ? min(size + spacing, room) : step;
}

} // namespace

void App_MultiSelectCopyButton1::resetEdges()
{
    // FreshRight searches like Right, but lets chooseStartingSide() begin vertically when the
    // width is short.
    whichSideToTarget_ = Side::FreshRight;
    changeSideDirection_ = 1;
    xGridStep_ = NaN;
}

double App_MultiSelectCopyButton1::optionalPanelWidthIfOpen(Point, double, double) const
{
    return 0;
}

// Each step uses the results of the one before: cells, then steps, then the distance that sets the
// search's threshold, then the side. With moveOver false the offset is zero, but the distance and
// the side are still updated.
Point App_MultiSelectCopyButton1::findCopyLocation(bool moveOver)
{
    measureCells();
    const Point cells = selectionInCells();
    calculateGridSteps(cells);
    multiSelectCopyDistance_ = max(xGridStep_ * cellWidth_, yGridStep_ * cellHeight_);
    chooseStartingSide(cells);
    return moveOver && hasSteps() ? searchSides() : Point{};
}

void App_MultiSelectCopyButton1::measureCells()
{
    if (const Ref<GridRectangular1> grid = multiSelector_->multiSelectGrid()) {
        cellWidth_ = grid->cellWidth();
        cellHeight_ = toInt(grid->cellHeight());
        maxGridX_ = grid->maxGridX();
        maxGridY_ = grid->maxGridY();
        return;
    }
    // Without a grid the cell size stays as it was, 5 by 5 unless a grid has been measured before.
    // Only whole cells count, so an area 803 wide has 160 of them.
    const Rectangle area = multiSelector_->moveArea();
    maxGridX_ = std::floor(area.width / cellWidth_);
    maxGridY_ = std::floor(area.height / cellHeight_);
}

Point App_MultiSelectCopyButton1::selectionInCells() const
{
    const Point exact{multiSelector_->marqueeWidth() / cellWidth_, multiSelector_->marqueeHeight() / cellHeight_};
    // With cells of 5, a width of 58 is 11.6 cells: this way it counts as 13, and by rounding up
    // it counts as 12.
    if (multiSelector_->appMultiSelectObjects()->compensateForIndependentHighlight())
        return {round(exact.x) + 1, round(exact.y) + 1};
    return {std::ceil(exact.x), std::ceil(exact.y)};
}

void App_MultiSelectCopyButton1::calculateGridSteps(Point cells)
{
    xGridStep_ = stepFor(cells.x, maxGridX_, extraWidthGridSpacing_);
    yGridStep_ = stepFor(cells.y, maxGridY_, extraHeightGridSpacing_);
    const double width = multiSelector_->marqueeWidth();
    // Keeps a shortened step from laying the copy over its source. With cells of 5 and a width of
    // 52, a step of 9 cells is 45 pixels, less than 50, and is raised to 11. A step of 10 makes 50
    // and stays.
    if (multiSelector_->appMultiSelectObjects()->compensateForIndependentHighlight() &&
        xGridStep_ * cellWidth_ < width - OUTLINE_ALLOWANCE)
        xGridStep_ = std::ceil(width / cellWidth_);
}

// The side is kept from the last copy, and this moves it on so that repeated copies form the
// snake.
void App_MultiSelectCopyButton1::chooseStartingSide(Point cells)
{
    Side& side = whichSideToTarget_;
    const double stepOfSide = isHorizontal(side) ? xGridStep_ : yGridStep_;
    // The remembered side cannot be used when its axis has no step, so the search turns to the
    // other axis.
    if (hasSteps() && stepOfSide == 0)
        side = turned(side, changeSideDirection_);
    else if (!isHorizontal(side) && xGridStep_ != 0)
        side = turned(side, 1);

    // An axis is squeezed when its step is shorter than the selection and its spacing, so that
    // copies along it would overlap or crowd the source.
    const bool xSqueezed = xGridStep_ < cells.x + extraWidthGridSpacing_;
    const bool ySqueezed = yGridStep_ < cells.y + extraHeightGridSpacing_;
    if (side == Side::FreshRight && xSqueezed && !ySqueezed)
        side = Side::VerticalThenLeft;
}

/// Tries side after side, and starts again with a shorter step whenever it comes back to one it has tried.
Point App_MultiSelectCopyButton1::searchSides()
{
    // With a distance of 80 an offset must exceed 20 on one axis to count as a result, and with
    // 200 it must exceed 30.
    const double threshold = min(NOTICEABLE_OFFSET, multiSelectCopyDistance_ / 4);
    const Side origin = whichSideToTarget_;
    std::bitset<2 * SIDE_COUNT> tried;
    Try attempt;
    for (int count = 0; count < MAX_TRIES && hasSteps();) {
        ++count;
        tried.set(triedState());
        attempt = calculateDX_DYforCopies();
        if (attempt.outcome == Outcome::Found) {
            if (std::abs(attempt.offset.x) > threshold || std::abs(attempt.offset.y) > threshold)
                break;
            continue;
        }
        // Bound before turnAfter(), which may change the side: the step to shorten is that of the
        // axis that failed, not of the one tried next.
        double& failedStep = isHorizontal(whichSideToTarget_) ? xGridStep_ : yGridStep_;
        turnAfter(attempt.outcome);
        if (!tried.test(triedState()))
            continue;
        // A step of 12 goes to 6, 3, 1 and then 0, at which point that axis is given up.
        failedStep = std::floor(failedStep / 2);
        if (!hasSteps())
            break;
        // With a shorter step every side may have room again, so the search forgets its attempts
        // and goes back to where it began.
        count = 0;
        tried.reset();
        whichSideToTarget_ = origin;
        changeSideDirection_ = 1;
    }
    // Without a free place the copies lie just off their sources: the steps count as pixels.
    return attempt.outcome == Outcome::Found ? attempt.offset : Point{xGridStep_, yGridStep_};
}

// Numbers the combinations of side and direction from 0 to 7, with 4 added for upward. FreshRight
// is counted as Right, since its own value of -1 cannot be a bit index.
std::size_t App_MultiSelectCopyButton1::triedState() const
{
    const Side side = isRight(whichSideToTarget_) ? Side::Right : whichSideToTarget_;
    return static_cast<std::size_t>(side) + (changeSideDirection_ < 0 ? SIDE_COUNT : 0);
}

// Lack of room sideways calls for another side. After the other failures the side is kept and the
// vertical direction is reversed.
void App_MultiSelectCopyButton1::turnAfter(Outcome failure)
{
    if (failure == Outcome::NoRoomSideways)
        changeSideToTarget();
    else
        changeSideDirection_ = -changeSideDirection_;
}

void App_MultiSelectCopyButton1::changeSideToTarget()
{
    // With no step on the other axis a quarter turn would lead to a side that cannot be used, so
    // the search turns by two: Right (3) becomes 5 % 4 = 1, Left.
    const bool skipsOtherAxis = (isHorizontal(whichSideToTarget_) ? yGridStep_ : xGridStep_) == 0;
    if (skipsOtherAxis)
        changeSideDirection_ = -changeSideDirection_;
    whichSideToTarget_ = turned(whichSideToTarget_, skipsOtherAxis ? 2 : 1);
}

std::optional<Point> App_MultiSelectCopyButton1::stepTowardsSide() const
{
    const bool horizontal = isHorizontal(whichSideToTarget_);
    // Written as a negated comparison so that a step of NaN is turned away as well as one of 0.
    if (!((horizontal ? xGridStep_ : yGridStep_) > 0))
        return std::nullopt;
    if (horizontal)
        return Point{(isRight(whichSideToTarget_) ? 1 : -1) * xGridStep_ * cellWidth_, 0};
    return Point{0, changeSideDirection_ * yGridStep_ * cellHeight_};
}

App_MultiSelectCopyButton1::Try App_MultiSelectCopyButton1::calculateDX_DYforCopies()
{
    const Rectangle box = multiSelector_->copyMarquee();
    const std::optional<Point> step = stepTowardsSide();
    if (!step)
        return {Outcome::NoRoomSideways, {}};
    Point offset = *step;
    const Rectangle copy = box.translated(offset.x, offset.y);
    const SandboxCoordinates& sandbox = multiSelector_->copySandboxCoordinates();
    const double reserved = optionalPanelWidthIfOpen(copy.centre(), box.width, box.height);
    // How far the copy's left edge lies inside the reserved band: with minX 0, a band of 100 and a
    // copy starting at 80 it is 20. Negative values mean that it is clear.
    const double intrusion = sandbox.minX + reserved - copy.left();

    if (isHorizontal(whichSideToTarget_)) {
        if (copy.right() >= sandbox.maxX || intrusion >= 0)
            return {Outcome::NoRoomSideways, {}};
    } else if (copy.bottom() >= sandbox.maxY || copy.top() <= sandbox.minY) {
        return {Outcome::NoRoomVertically, {}};
    } else if (reserved > 0 && intrusion >= 0) {
        // On the way up or down the copy is moved right, out of the band, by whole steps to stay
        // in line with the others: an intrusion of 20 with a stride of 60 gives 60. The sandbox's
        // right edge limits the move.
        const double stride = xGridStep_ * cellWidth_;
        offset.x = min(stride > 0 ? std::ceil(intrusion / stride) * stride : 0, sandbox.maxX - copy.right());
    }

    const std::optional<Point> blockerCells = checkForCrash(offset);
    return blockerCells ? sidestep(offset, *blockerCells) : Try{Outcome::Found, offset};
}

/// Gets round a panel: sideways when heading down, upwards when heading right.
App_MultiSelectCopyButton1::Try App_MultiSelectCopyButton1::sidestep(Point offset, Point blockerCells)
{
    if (offset.x == 0 && offset.y > 0) {
        // The copy goes to the side where the next ones will go, so the row can continue from
        // there.
        const int sense = whichSideToTarget_ == Side::VerticalThenRight ? 1 : -1;
        // Far enough to pass the panel even when it is wider than a step: with cells of 5, a step
        // of 12 and a panel of 20 cells give 100 pixels.
        offset.x = sense * max(xGridStep_, blockerCells.x) * cellWidth_;
        if (!checkForCrash(offset))
            return {Outcome::Found, offset};
    } else if (offset.y == 0 && offset.x > 0 && isRight(whichSideToTarget_)) {
        offset.y = -max(yGridStep_, blockerCells.y) * cellHeight_;
        if (!checkForCrash(offset)) {
            // Having gone up at the right-hand end, the next search heads left, and goes up again
            // when that row is full.
            whichSideToTarget_ = Side::Left;
            changeSideDirection_ = -1;
            return {Outcome::Found, offset};
        }
    }
    // Also reached by offsets that go left or up, or that already have a part on both axes. Those
    // are not bent any further.
    return {Outcome::Blocked, {}};
}

std::optional<Point> App_MultiSelectCopyButton1::checkForCrash(Point offset) const
{
    const Ref<DisplayObject> space = multiSelector_->multiSelectObjectLayer();
    const App_MultiSelectObjectsArray& selection = *multiSelector_->multiSelectObjectsArray();
    // A quick test against the whole selection, made a little larger towards the top left. Only a
    // panel that touches it is compared object by object, so a copy may still straddle a panel
    // that fits in a gap between its objects.
    const Rectangle vicinity =
        multiSelector_->copyMarquee().translated(offset.x - PANEL_SEARCH_LEAD, offset.y - PANEL_SEARCH_LEAD);
    for (const Ref<DisplayObject>& panel : multiSelector_->avoidCopyingOntoTheseObjectsArray()) {
        if (!panel)
            continue;
        const Rectangle box = panel->getBounds(space);
        const auto landsOnPanel = [&](const Ref<App_Element>& element) {
            return box.touches(element->getBounds(space).translated(offset.x, offset.y));
        };
        if (box.touches(vicinity) && std::any_of(selection.begin(), selection.end(), landsOnPanel))
            return panelInCells(panel);
    }
    return std::nullopt;
}

/// On a grid, what lies beyond the right and bottom margins does not count.
Point App_MultiSelectCopyButton1::panelInCells(const Ref<DisplayObject>& panel) const
{
    Point size{panel->width(), panel->height()};
    if (multiSelector_->multiSelectGrid()) {
        const Point middle = multiSelector_->stageSize() / 2;
        const Rectangle area = multiSelector_->moveArea();
        // A panel at x = 900 that is 200 wide, in an area ending at 1000, counts as 100: copies
        // cannot go beyond the area, so the rest is no obstacle.
        if (panel->x() > middle.x)
            size.x = min(size.x, area.right() - panel->x());
        if (panel->y() > middle.y)
            size.y = min(size.y, area.bottom() - panel->y());
    }
    // At least one cell each way, so that a very thin panel still makes the copy step aside.
    return {max(1, std::ceil(size.x / cellWidth_)), max(1, std::ceil(size.y / cellHeight_))};
}

} // namespace velmora
