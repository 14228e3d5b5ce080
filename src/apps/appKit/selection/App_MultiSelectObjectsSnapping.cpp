// Fitting the selection to the grid and the margins, and moving it by keys.

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/Obstacles.h"
#include "apps/appKit/selection/Positions.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/grids/GridRectangular1.h"
#include "core/display/icons/OverlapIcon1.h"
#include "platform/time/Tween.h"

#include <algorithm>

namespace velmora {

namespace {

// Fraction of an element's shorter side that the warning icon fills.
constexpr double PYLON_SIZE_SHARE = 0.8;
constexpr auto PYLON_FADE = Tween::seconds(4);

// Moves the element through the grid, then records the cell on it, so that cellOf() later reads
// back the cell it was placed in.
void placeInCell(GridRectangular1& grid, const Ref<App_Element>& element, Point cell)
{
    grid.placeObjectByGridCoordinates(element, cell.x, cell.y);
    element->setGridX(cell.x);
    element->setGridY(cell.y);
}

Point cellOf(const App_Element& element)
{
    return {element.gridX(), element.gridY()};
}

/// The shift that brings `low..high` inside `0..limit`, or shares the overhang out when it is too long.
double shiftIntoGrid(double low, double high, double limit)
{
    // With a limit of 10, -2..14 gets (10 - 14 + 2) / 2 = -1 and becomes -3..13, three cells over
    // at each end. The result is rounded to whole cells.
    if (low < 0 && high > limit)
        return round((limit - high - low) / 2);
    if (high > limit)
        return limit - high;
    return max(0, -low);
}

/// The shift that brings `low..high` inside `first..last`; the far limit wins.
double shiftIntoMargins(double low, double high, double first, double last)
{
    // With margins 0..100, a box at -10..120 is shifted by -20 to -30..100, so one that is too
    // long sticks out at the near side.
    return high > last ? last - high : max(0, first - low);
}

/// As much of the step as keeps something that begins at `position` inside `first..last`.
double shortenStep(double step, double position, double size, double first, double last)
{
    // An object at 5 asked to move -20 with `first` at 0 gets -5. One already beyond the limit, at
    // -3, gets min(0, 3) = 0: the step may shrink to nothing but does not change direction, so
    // this does not pull objects back in.
    if (position + step < first)
        return min(0, first - position);
    if (position + step + size > last)
        return max(0, last - position - size);
    return step;
}

/// Warns, for a few seconds, that the element could not keep its place in its group.
void addPylon(const Ref<App_Element>& element)
{
    // The icon is a square centred on the element: for 100 by 50 the side is 40, at x 30 and y 5.
    const double side = PYLON_SIZE_SHARE * min(element->drawWidth(), element->drawHeight());
    const auto pylon = DisplayObject1::create<OverlapIcon1>(element, {{"drawWidth", side},
                                                                      {"drawHeight", side},
                                                                      {"x", (element->drawWidth() - side) / 2},
                                                                      {"y", (element->drawHeight() - side) / 2}});
    Tween::to({pylon}, PYLON_FADE, {{TweenProperty::alpha, 0}})
        ->setOnComplete({pylon, &OverlapIcon1::removeFromParent});
}

} // namespace

void App_MultiSelectObjects::snapObjectToGrid(const Ref<DisplayObject>& object)
{
    if (!multiSelector_->isSnapping())
        return;
    // The snap comes before the cast, so an object that is not an App_Element still goes through
    // the grid. A NaN gridX means there is no cell to record, and the element keeps its earlier
    // grid coordinates.
    const GridPoint point = multiSelector_->multiSelectGrid()->snapObjectToGrid(object).newPoint;
    const auto element = as<App_Element>(object);
    if (!element || isnan(point.gridX))
        return;
    element->setGridX(point.gridX);
    element->setGridY(point.gridY);
}

void App_MultiSelectObjects::snapSelectedObjectsToGrid(const Ref<App_Element>& dragger)
{
    if (!multiSelector_->isSnapping() || selection()->empty())
        return;
    const Elements group = selection()->elements();
    const Ref<App_Element> leader = dragger ? dragger : group.front();
    // Measured before the leader snaps, because the difference afterwards is the shift that the
    // rest of the group must follow.
    const Point before = positionOf(*leader);
    snapObjectToGrid(leader);
    followWithHighlight(leader);
    const Point shift = positionOf(*leader) - before;

    GridRectangular1& grid = *multiSelector_->multiSelectGrid();
    for (const Ref<App_Element>& element : group) {
        if (element == leader)
            continue;
        // Rounding after the leader's shift preserves the spacing. With cells 50 wide from x 0, a
        // leader snapped from 126 to 150 takes a follower from 174 to 198, which rounds to column
        // 4; unshifted, it would round to 3, the leader's own column.
        const Point shifted = positionOf(*element) + shift;
        placeInCell(grid, element, {round(grid.getGridX(shifted.x)), round(grid.getGridY(shifted.y))});
    }
    snapGroupToGrid(group);
}

void App_MultiSelectObjects::snapGroupToGrid(const Elements& group)
{
    if (!multiSelector_->isSnapping())
        return;
    GridRectangular1& grid = *multiSelector_->multiSelectGrid();
    Elements onGrid = group;
    // Elements without a grid position would carry NaN into the extents and the placing below.
    std::erase_if(onGrid, [](const Ref<App_Element>& element) { return isnan(element->gridX()); });

    const Point limit{grid.maxGridX(), grid.maxGridY()};
    Point low = limit;
    Point high;
    for (const Ref<App_Element>& element : onGrid) {
        // Placing comes first, since the far edges below are measured from the element's resulting
        // x and y. `low` and `high` are both in cells: an element at column 8 that is three cells
        // wide reaches 11, so with a limit of 10 the group is shifted by -1.
        placeInCell(grid, element, cellOf(*element));
        followWithHighlight(element);
        low = {min(low.x, element->gridX()), min(low.y, element->gridY())};
        high = {max(high.x, grid.getGridX(element->x() + element->drawWidth())),
                max(high.y, grid.getGridY(element->y() + element->drawHeight()))};
    }

    const bool sticksOut = low.x < 0 || low.y < 0 || high.x > limit.x || high.y > limit.y;
    if (sticksOut && !multiSelector_->ignoreExtremeIssues())
        pushGroupIntoGrid(onGrid, {shiftIntoGrid(low.x, high.x, limit.x), shiftIntoGrid(low.y, high.y, limit.y)});
    multiSelector_->showCopyButtonIfNeeded();
}

// Applies one shift to the whole group, then limits each element on its own, so relative places
// can change for those that still do not fit.
void App_MultiSelectObjects::pushGroupIntoGrid(const Elements& group, Point cells)
{
    GridRectangular1& grid = *multiSelector_->multiSelectGrid();
    for (const Ref<App_Element>& element : group) {
        const Point preferred = cellOf(*element) + cells;
        // A partly covered cell counts as a whole one: 120 wide on cells of 50 takes three, so
        // with a maximum of 10 the last column is 7. An element larger than the grid gives a
        // negative value here, and the max with 0 below starts it at the first cell.
        const Point lastCell{grid.maxGridX() - std::ceil(element->drawWidth() / grid.cellWidth()),
                             grid.maxGridY() - std::ceil(element->drawHeight() / grid.cellHeight())};
        const Point cell{std::floor(max(0, min(lastCell.x, preferred.x))),
                         std::floor(max(0, min(lastCell.y, preferred.y)))};
        placeInCell(grid, element, cell);
        followWithHighlight(element);
        if (cell != preferred) {
            addPylon(element);
            raise(element);
        }
    }
}

void App_MultiSelectObjects::keepSelectedContained(bool doHorizontal, bool doVertical)
{
    App_MultiSelect& selector = *multiSelector_;
    // Called before the marquee extents are read, and again at the end because the elements have
    // moved since.
    selector.showCopyButtonIfNeeded();
    const Rectangle area = selector.moveArea();
    Point shift;
    if (doHorizontal)
        shift.x = shiftIntoMargins(selector.copyMarqueeMinX(), selector.copyMarqueeMaxX(), area.left(), area.right());
    if (doVertical)
        shift.y = shiftIntoMargins(selector.copyMarqueeMinY(), selector.copyMarqueeMaxY(), area.top(), area.bottom());
    // A zero shift leaves positions and grid coordinates untouched.
    if (shift == Point{} || selector.ignoreExtremeIssues())
        return;

    const Ref<GridRectangular1> grid = selector.multiSelectGrid();
    for (const Ref<App_Element>& element : *selection()) {
        moveBy(*element, shift);
        followWithHighlight(element);
        if (grid) {
            // The move was in display units, not cells, so the grid coordinates are derived again
            // from the new position and are not rounded.
            element->setGridX(grid->getGridX(element->x()));
            element->setGridY(grid->getGridY(element->y()));
        }
    }
    selector.showCopyButtonIfNeeded();
}

void App_MultiSelectObjects::moveHandler(double xMultiplier, double yMultiplier, double xIncrement, double yIncrement)
{
    if (selection()->empty())
        return;
    // NaN stands for an increment the caller did not give; the multipliers supply direction and
    // scale, so -1 with an increment of 10 asks for a step of -10.
    const auto orDefault = [this](double increment) {
        return isnan(increment) ? multiSelector_->moveIncrement() : increment;
    };
    Elements lastFirst = selection()->elements();
    std::reverse(lastFirst.begin(), lastFirst.end());
    const Point step = testMove(lastFirst, {xMultiplier * orDefault(xIncrement), yMultiplier * orDefault(yIncrement)});
    // A step below 1 on both axes, as when the group is already against a margin, ends here
    // without a history entry. The next condition also performs the move, so it must come after
    // this check.
    const bool isWorthTaking = std::abs(step.x) >= 1 || std::abs(step.y) >= 1;
    if (!isWorthTaking || !moveClearOfObstacles(lastFirst, step))
        return;

    if (multiSelector_->isSnapping() && multiSelector_->snapOnKeyboardMove())
        snapSelectedObjectsToGrid();
    else if (compensateForIndependentHighlight_)
        moveHighlightsAroundSelectedObjects();
    multiSelector_->showCopyButtonIfNeeded();
    if (app()->appSettings()->recordIndividualKeyboardMovesToHistory())
        app()->addToHistory("keyboardMove", lastFirst, movePropertiesArray());
}

/// As much of the step as keeps all the elements inside the move margins.
Point App_MultiSelectObjects::testMove(const Elements& elements, Point step) const
{
    const Rectangle area = multiSelector_->moveArea();
    for (const Ref<App_Element>& element : elements) {
        // The shortened step is carried on to the next element, so the tightest one decides for
        // all: a step of 10 with room for 8 and then for 3 ends as 3, and the group keeps its
        // shape.
        step = {shortenStep(step.x, element->x(), element->width(), area.left(), area.right()),
                shortenStep(step.y, element->y(), element->height(), area.top(), area.bottom())};
    }
    return step;
}

/// Moves all the elements, or none when one would touch a panel.
bool App_MultiSelectObjects::moveClearOfObstacles(const Elements& elements, Point step)
{
    const Obstacles obstacles(multiSelector_->avoidCopyingOntoTheseObjectsArray(), multiSelectObjectLayer_);
    const auto wouldTouch = [&](const Ref<App_Element>& element) { return obstacles.touch(*element, step); };
    // Every element is tested before any is moved, so a refusal leaves the group exactly where it
    // was.
    if (std::any_of(elements.begin(), elements.end(), wouldTouch))
        return false;
    for (const Ref<App_Element>& element : elements)
        moveBy(*element, step);
    return true;
}

} // namespace velmora
