/*
 * Makes elements fit when they stick out past the grid's last column or row.
 * placeObjectsProportionally starts a run: startFolding measures, shrinks the zoom factor while
 * that is allowed, folds away free columns and rows, and pushes what is still outside back in
 * together with its touching neighbours. If something stuck out, a fallback snap follows;
 * otherwise a plain snap is enough. Elements that were moved are gathered in the bumped list, and
 * the touch index lives just for the pushing pass.
 */
#include "apps/tools/halvex/workspace/Halvex_WorkspaceFolding.h"

#include "apps/appKit/history/App_History.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_TouchIndex.h"
#include "platform/display/Stage.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace velmora {

namespace {

/// The largest column or row the measuring marks: far beyond any screen, so that no stored number steers it.
constexpr int MAX_MARKED_CELL = static_cast<int>(Halvex_Workspace::MAX_GRID_COORDINATE);

// Treats two NaN values as equal, which plain comparison does not; otherwise an unset zoom factor
// would look changed after every step.
bool sameValue(double a, double b)
{
    return a == b || (a != a && b != b);
}

/// The measured elements, in the order of their records.
Halvex_Workspace::Elements elementsOf(const Halvex_WorkspaceFolding::Adjustments& adjustments)
{
    Halvex_Workspace::Elements elements;
    elements.reserve(adjustments.size());
    for (const ObjectAdjustment& adjustment : adjustments)
        elements.push_back(adjustment.obj);
    return elements;
}

} // namespace

DESCRIBE(Halvex_WorkspaceFolding) {}

// Returns false without doing anything on an empty layer. When nothing stuck out, the answer is
// whether the closing snap had to clamp an element; otherwise it is the answer of the fallback.
bool Halvex_WorkspaceFolding::placeObjectsProportionally(bool, double, double, bool allowObjectResize)
{
    // A call that arrives during a run is turned away, since it would clear the bumped lists the
    // outer run is still filling.
    if (objectLayer()->numChildren() == 0 || placeInProgress_)
        return false;
    placeInProgress_ = true;
    bumpedOnUpdateArray_.clear();
    bumpedListed_.clear();
    const bool stuckOut = startFolding(allowObjectResize);
    if (!stuckOut) {
        placeInProgress_ = false;
        Elements clamped;
        const Elements all = elementsOnLayer();
        const bool anyClamped = snapGroupToGrid(all, &clamped);
        afterSnap(all);
        // An element that only the clamp moved has moved all the same: undoing the change must bring it back.
        for (const Ref<Halvex_Element>& element : clamped)
            noteBumped(element);
        return anyClamped;
    }
    const bool answer = snapAllValidObjectsToGridAfterFailedPlaceObjectsProportionally();
    placeInProgress_ = false;
    return answer;
}

void Halvex_WorkspaceFolding::noteBumped(const Ref<Halvex_Element>& element)
{
    // The set answers quickly whether an element is listed already, while the array keeps the
    // order in which elements were first noted. Both are cleared together at the start of a run.
    if (bumpedListed_.insert(element.get()).second)
        bumpedOnUpdateArray_.push_back(element);
}

// The adjusted coordinates start equal to the measured ones. fold lowers the adjusted pair and
// keeps comparing against the measured pair, which therefore has to stay untouched.
ObjectAdjustment Halvex_WorkspaceFolding::currentObjectAdjustmentArrayObject(const Ref<Halvex_Element>& element) const
{
    return {.obj = element,
            .gridX = element->gridX(),
            .width = element->drawWidth(),
            .adjusted_gridX = element->gridX(),
            .gridY = element->gridY(),
            .height = element->drawHeight(),
            .adjusted_gridY = element->gridY()};
}

// Marks the cells from first up to but not including end, both counted from the coordinate's whole
// part. A coordinate of 3.7 with first -1 and end 2 marks cells 2, 3 and 4. Cells before 0 are
// dropped.
void Halvex_WorkspaceFolding::markOccupied(std::vector<bool>& freeList, double coordinate, int first, int end) const
{
    // NaN means the element has no cell yet, so it occupies none.
    if (!(coordinate == coordinate))
        return;
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined.
    const double base = std::floor(clamp(coordinate, -MAX_GRID_COORDINATE, MAX_GRID_COORDINATE));
    const int from = static_cast<int>(max(0, base + first));
    const int to = static_cast<int>(min(MAX_MARKED_CELL, base + end));
    // Elements past the edge lengthen the list, and the cells gained count as free until marked,
    // so gaps beyond the edge can be folded too.
    if (to > static_cast<int>(freeList.size()))
        freeList.resize(static_cast<std::size_t>(to), true);
    for (int cell = from; cell < to; ++cell)
        freeList[static_cast<std::size_t>(cell)] = false;
}

Halvex_WorkspaceFolding::Measurement Halvex_WorkspaceFolding::measure() const
{
    Measurement measurement;
    const GridRectangular1* grid = rectangularGrid();
    // Without a rectangular grid the measurement stays empty, which startFolding reads as nothing
    // sticking out.
    if (!grid)
        return measurement;
    // A partial column counts as a whole one, so 7.5 gives 8 entries, and a negative maximum gives
    // an empty list.
    measurement.freeColumns.assign(static_cast<std::size_t>(max(0, std::ceil(grid->maxGridX()))), true);
    measurement.freeRows.assign(static_cast<std::size_t>(max(0, std::ceil(grid->maxGridY()))), true);
    std::unordered_set<Halvex_Element*> outOfBounds;
    const auto noteOutOfBounds = [&](const Ref<Halvex_Element>& element) {
        // An element that sticks out both sideways and downwards is listed once.
        if (outOfBounds.insert(element.get()).second)
            measurement.outOfBounds.push_back(element);
    };
    for (const Ref<Halvex_Element>& element : elementsOnLayer()) {
        const double width = getGridWidth(element);
        const double height = getGridHeight(element);
        if (const double overhang = getGridWidthOverhang(element); overhang > 0) {
            // The overhang is the largest of any element, not a sum: elements 2 and 3 columns over
            // give 3, because folding 3 columns can help both.
            measurement.columnOverhang = max(measurement.columnOverhang, overhang);
            noteOutOfBounds(element);
        }
        const int firstColumn = getInitialGridXPos(element);
        markOccupied(measurement.freeColumns, element->gridX(), firstColumn,
                     getGridWidthFromInitialPos(element, firstColumn, width));
        if (const double overhang = getGridHeightOverhang(element); overhang > 0) {
            measurement.rowOverhang = max(measurement.rowOverhang, overhang);
            noteOutOfBounds(element);
        }
        const int firstRow = getInitialGridYPos(element);
        markOccupied(measurement.freeRows, element->gridY(), firstRow,
                     getGridHeightFromInitialPos(element, firstRow, height));
        measurement.adjustments.push_back(currentObjectAdjustmentArrayObject(element));
    }
    // Held to the same bound that markOccupied puts on coordinates.
    measurement.columnOverhang = min(measurement.columnOverhang, MAX_GRID_COORDINATE);
    measurement.rowOverhang = min(measurement.rowOverhang, MAX_GRID_COORDINATE);
    return measurement;
}

bool Halvex_WorkspaceFolding::shrinkOneStep()
{
    Halvex_Settings& toolSettings = settings();
    const double step = toolSettings.objectZoomFactorValue()->stepSize();
    const double before = toolSettings.objectZoomFactor();
    // Goes down by at least 1, so a step size of 0.5 still lowers the factor by 1 while a step of
    // 5 lowers it by 5.
    toolSettings.setObjectZoomFactor(before - max(1, step));
    // Read back rather than assumed, because the setting may end up at another value than the one
    // asked for.
    const double after = toolSettings.objectZoomFactor();
    toolSettings.setMaximumHistoryObjectZoomFactor(after);
    // The layout normally rebuilds the grid for the new size; where it has not, the measure must not read the old one.
    drawGrid();
    return !sameValue(before, after);
}

bool Halvex_WorkspaceFolding::startFolding(bool allowObjectResize)
{
    const double startingZoomFactor = settings().objectZoomFactor();
    Measurement measurement = measure();
    const auto sticksOut = [&] { return measurement.columnOverhang > 0 || measurement.rowOverhang > 0; };
    // Measures again after each step and stops as soon as everything fits or the smallest size is
    // reached.
    while (allowObjectResize && !measurement.adjustments.empty() && sticksOut() &&
           settings().objectZoomFactor() > settings().sizeStepperMin()) {
        // A factor that no longer changes would repeat the same measurement without end.
        if (!shrinkOneStep())
            break;
        measurement = measure();
    }
    // Comes before folding, while the grid coordinates are still the ones the elements had at the
    // start.
    recordShrinkOfLoad(startingZoomFactor);

    // Tells whether anything stuck out after shrinking. fold gets the overhang by value, so this
    // remains true even when folding solves it.
    const bool stuckOut = sticksOut();
    if (measurement.columnOverhang > 0)
        fold(measurement.freeColumns, "gridX", "width", measurement.columnOverhang, measurement.adjustments);
    if (measurement.rowOverhang > 0)
        fold(measurement.freeRows, "gridY", "height", measurement.rowOverhang, measurement.adjustments);
    if (stuckOut) {
        Elements clamped;
        const Elements all = elementsOnLayer();
        snapGroupToGrid(all, &clamped);
        afterSnap(all);
        for (const Ref<Halvex_Element>& element : clamped)
            noteBumped(element);
        const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
        if (appTarget()->loadInProgress() && selector)
            for (const Ref<App_Element>& selected : selector->multiSelectObjectsArray()->elements())
                selector->positionHighlight(selected);
    }
    bool bumped = false;
    // Looks at the positions as they are after folding, so elements that folding already brought
    // inside cause no push.
    if (!measurement.adjustments.empty())
        bumped = bumpAdjoining(measurement.outOfBounds, measurement.adjustments);
    return stuckOut || bumped;
}

// Lets the shrink that a load causes enter history although the skip flag is up. The factor goes
// back to its start with the flag still up, then to the shrunk value with the flag down, so the
// whole shrink counts as one change instead of several steps. The flag is raised again at the end
// for the rest of the load.
void Halvex_WorkspaceFolding::recordShrinkOfLoad(double startingZoomFactor)
{
    App& app = *appTarget();
    Halvex_Settings& toolSettings = settings();
    const double shrunk = toolSettings.objectZoomFactor();
    if (sameValue(shrunk, startingZoomFactor) || !app.skipNextAddToHistory() || !app.loadInProgress())
        return;
    const Ref<App_History> history = app.appHistory();
    std::vector<Ref<App_Element>> imported;
    // Imported elements are off the layer while that change is made, so it does not include them.
    // Those that were on the layer are put back in the same order.
    if (history && history->doImport())
        for (const Ref<App_Element>& element : history->newElementsArray())
            if (element->parent() == objectLayer()) {
                imported.push_back(element);
                element->removeFromParent();
            }
    toolSettings.setObjectZoomFactor(startingZoomFactor);
    app.setSkipNextAddToHistory(false);
    toolSettings.setObjectZoomFactor(shrunk);
    for (const Ref<App_Element>& element : imported)
        objectLayer()->addChild(element);
    app.setSkipNextAddToHistory(true);
}

// Removes free cells one at a time from the longest run and moves whatever lies beyond it one
// back. With an overhang of 2 and a run whose len and endVal are both 3, an element at 6 goes to 4
// and one at 0 stays. Returns whether the free cells covered the overhang.
bool Halvex_WorkspaceFolding::fold(std::vector<bool>& freeList, const std::string& coordinate, const std::string&,
                                   double overhang, Adjustments& adjustments)
{
    const bool columns = coordinate == "gridX";
    std::vector<FreeRun> runs = getFreeIntervals(freeList);
    std::vector<FreeRun*> order;
    // These pointers lead into runs, so runs must not grow or shrink while order is in use.
    for (FreeRun& run : runs)
        order.push_back(&run);
    const auto byLength = [](const FreeRun* a, const FreeRun* b) { return a->len > b->len; };
    std::ranges::stable_sort(order, byLength);
    bool lowered = false;
    while (!order.empty() && order.front()->len > 0 && overhang > 0) {
        FreeRun& run = *order.front();
        for (ObjectAdjustment& adjustment : adjustments) {
            const double measured = columns ? adjustment.gridX : adjustment.gridY;
            // Compares the measured coordinate, not the lowered one, so that cells taken from one
            // run do not change which elements lie beyond another.
            if (measured > run.endVal) {
                (columns ? adjustment.adjusted_gridX : adjustment.adjusted_gridY) -= 1;
                lowered = true;
            }
        }
        --run.len;
        --run.endVal;
        --overhang;
        // Sorts again just when the next run has become longer. Lengths 3 and 2 give up two cells
        // from the first run, and at 1 against 2 the second takes over, which spreads the loss
        // over the gaps.
        if (overhang > 0 && order.size() >= 2 && run.len < order[1]->len)
            std::ranges::stable_sort(order, byLength);
    }
    if (lowered)
        for (ObjectAdjustment& adjustment : adjustments) {
            // Once one element was lowered, every measured element is noted and written back,
            // including those whose coordinate stayed the same.
            noteBumped(adjustment.obj);
            double& adjusted = columns ? adjustment.adjusted_gridX : adjustment.adjusted_gridY;
            adjusted = max(0, adjusted);
            if (columns)
                adjustment.obj->setGridX(adjusted);
            else
                adjustment.obj->setGridY(adjusted);
        }
    return overhang <= 0;
}

// Reads the element's present coordinates. Ending exactly on the maximum is inside: with a maximum
// of 10 and a width of 3, gridX 7 fits and gridX 8 does not.
bool Halvex_WorkspaceFolding::isStillNeeded(const Ref<Halvex_Element>& element, const Ref<GridRectangular1>& grid) const
{
    return element->gridX() + getGridWidth(element) > grid->maxGridX() ||
           element->gridY() + getGridHeight(element) > grid->maxGridY();
}

bool Halvex_WorkspaceFolding::bumpAdjoining(Elements& outOfBounds, Adjustments& adjustments)
{
    const Ref<GridRectangular1> grid = as<GridRectangular1>(this->grid());
    if (!grid)
        return false;
    // An empty list also ends here. A result of true makes placeObjectsProportionally run its
    // fallback snap, even if the push brought everything inside.
    if (std::ranges::none_of(outOfBounds,
                             [&](const Ref<Halvex_Element>& element) { return isStillNeeded(element, grid); }))
        return false;
    moveOutOfBoundsObjects(outOfBounds, adjustments, grid);
    return true;
}

void Halvex_WorkspaceFolding::moveOutOfBoundsObjects(Elements& outOfBounds, Adjustments& adjustments,
                                                     const Ref<GridRectangular1>& grid)
{
    // Stays null unless elements have highlights of their own, and bump then skips the
    // repositioning.
    const Ref<App_MultiSelect> highlighter =
        settings().multiSelectIndependentHighlight() ? appTarget()->multiSelector() : nullptr;
    const Elements adjusted = elementsOf(adjustments);
    // Built once for the whole pass from the elements in record order, so that a place in the
    // index is also the number of a record.
    touchIndex_.emplace(adjusted, stage().get());
    // Entries that come back inside are struck off where they stand and the list closed up at the end, which visits
    // the same elements as taking each out at once.
    std::unordered_map<const Halvex_Element*, std::size_t> listPlaces;
    for (std::size_t place = 0; place < outOfBounds.size(); ++place)
        listPlaces.emplace(outOfBounds[place].get(), place);
    std::vector<bool> struckOff(outOfBounds.size(), false);
    for (std::size_t index = 0; index < outOfBounds.size(); ++index) {
        if (struckOff[index])
            continue;
        const Ref<Halvex_Element> element = outOfBounds[index];
        // The shift is zero or negative: an element at gridX 9 with width 3 and a maximum of 10
        // gets min(9, 7) - 9, which is -2.
        const double dx = min(element->gridX(), grid->maxGridX() - getGridWidth(element)) - element->gridX();
        const double dy = min(element->gridY(), grid->maxGridY() - getGridHeight(element)) - element->gridY();
        if (dx == 0 && dy == 0)
            continue;
        Elements neighbours{element};
        collectNeighboringObjects(element, neighbours, adjustments);
        // The neighbours get the same shift as the element, so that touching elements keep their
        // arrangement as they move.
        for (const Ref<Halvex_Element>& neighbour : neighbours) {
            bump(neighbour, dx, dy, grid, highlighter);
            if (isStillNeeded(neighbour, grid))
                continue;
            // Strikes off later entries alone. The current one and those before it stay in the
            // list even if they are inside by now.
            if (const auto listed = listPlaces.find(neighbour.get());
                listed != listPlaces.end() && listed->second > index)
                struckOff[listed->second] = true;
        }
    }
    // Without it collectNeighboringObjects builds an index of its own, so a stale one must not be
    // left behind.
    touchIndex_.reset();
    std::size_t kept = 0;
    for (std::size_t place = 0; place < outOfBounds.size(); ++place)
        if (!struckOff[place])
            outOfBounds[kept++] = outOfBounds[place];
    outOfBounds.resize(kept);
}

void Halvex_WorkspaceFolding::bump(const Ref<Halvex_Element>& element, double dx, double dy,
                                   const Ref<GridRectangular1>& grid, const Ref<App_MultiSelect>& highlighter)
{
    noteBumped(element);
    // The lower bound of each element stops the push at the near edge, so a group that is pushed
    // far can close up there. touchIndex_ must be set when this is called.
    grid->placeObjectByGridCoordinates(element, max(minGridXFor(element), element->gridX() + dx),
                                       max(minGridYFor(element), element->gridY() + dy));
    // Later searches in the same pass have to find the element at its new position.
    if (const std::size_t place = touchIndex_->placeOf(element.get()); place != Halvex_TouchIndex::NOT_INDEXED)
        touchIndex_->update(place);
    if (highlighter)
        highlighter->positionHighlight(element);
}

// The list comes in holding the starting elements and leaves with everything that touches them
// directly or through others appended.
void Halvex_WorkspaceFolding::collectNeighboringObjects(const Ref<Halvex_Element>& element, Elements& neighbours,
                                                        const Adjustments& adjustments) const
{
    // Depth first without recursion: a long chain of touching elements must not exhaust the stack. Each element
    // examined goes through the records in their order, but the index hands it only those near it and not yet
    // listed, so that a pile of elements on one cell costs no more than a row of them.
    const Elements adjusted = touchIndex_ ? Elements{} : elementsOf(adjustments);
    std::optional<Halvex_TouchIndex> ownIndex;
    if (!touchIndex_)
        ownIndex.emplace(adjusted, stage().get());
    Halvex_TouchIndex& index = touchIndex_ ? *touchIndex_ : *ownIndex;
    const auto placeOf = [&](const Ref<Halvex_Element>& examined) {
        const std::size_t place = index.placeOf(examined.get());
        // The index may have been built from other records than those passed in, so a place is
        // accepted just when the record there is the same element.
        const bool indexed = place < adjustments.size() && adjustments[place].obj == examined;
        return indexed ? place : Halvex_TouchIndex::NOT_INDEXED;
    };
    std::unordered_set<Halvex_Element*> listed;
    const auto list = [&](const Ref<Halvex_Element>& neighbour) {
        listed.insert(neighbour.get());
        if (const std::size_t place = placeOf(neighbour); place != Halvex_TouchIndex::NOT_INDEXED)
            index.setAside(place);
    };
    for (const Ref<Halvex_Element>& neighbour : neighbours)
        list(neighbour);
    // One element under examination, with the record at which its search resumes once the elements
    // found through it are done.
    struct Frame {
        Ref<Halvex_Element> examined;
        std::size_t place;
        std::size_t next;
    };
    const auto nextRecord = [&](const Frame& frame) {
        // An element the index does not know is compared with every record, as the index would have been.
        if (frame.place == Halvex_TouchIndex::NOT_INDEXED)
            return frame.next < adjustments.size() ? frame.next : Halvex_TouchIndex::NOT_INDEXED;
        return index.nextNear(frame.place, frame.next);
    };
    std::vector<Frame> stack{{element, placeOf(element), 0}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const std::size_t record = nextRecord(frame);
        if (record == Halvex_TouchIndex::NOT_INDEXED) {
            stack.pop_back();
            continue;
        }
        // Must come before the push below, which can move the stack's storage and leave the frame
        // reference dangling.
        frame.next = record + 1;
        const Ref<Halvex_Element> candidate = adjustments[record].obj;
        // The hit test is the last condition, so it is skipped for the element itself and for
        // those already listed.
        if (candidate == frame.examined || listed.contains(candidate.get()) ||
            !candidate->hitTestObject(frame.examined))
            continue;
        // Listed before its own search begins; otherwise two touching elements would keep finding
        // each other.
        list(candidate);
        neighbours.push_back(candidate);
        stack.push_back({candidate, placeOf(candidate), 0});
    }
}

} // namespace velmora
