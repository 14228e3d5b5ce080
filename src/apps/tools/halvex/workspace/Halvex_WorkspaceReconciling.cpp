/*
 * Compares the number of elements on the workspace with the number of records in the snapshot and
 * takes one of three paths: removing, bringing back, or changing in place. Workspace and snapshot
 * are sorted by ID, and so are the altered items where their records are looked up, so one forward
 * pass pairs them. A path that meets something that does not fit hands over to the mismatch path,
 * which takes the elements off and rebuilds from the records. What left and what came back is
 * gathered in deletedElementArray_ and addedElementArray_. Elements reach their cells through
 * placeAddedObjectOnGrid, which needs the grid that drawGrid builds.
 */
#include "apps/appKit/App.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"

#include <unordered_set>

// Undo and redo: the elements on the workspace become those of a history entry's snapshot. Only what the action
// between the two states changed is touched, unless the workspace does not match what the entry expects.

namespace velmora {

namespace {

const std::vector<std::string> SELECTION_ONLY{"multiSelected"};
constexpr std::string_view MULTI_SELECTED = "multiSelected";
// Any of the four leads to placing by the recorded gridX and gridY; the recorded x and y
// themselves are not read.
const std::unordered_set<std::string_view> POSITION_NAMES{"x", "y", "gridX", "gridY"};

// The live element's ID goes before the stored one; a record with neither counts as 0 and sorts to
// the front.
unsigned idOf(const ElementState& record)
{
    return record.childPointer ? record.childPointer->ID() : record.properties["ID"].to<unsigned>(0);
}

// Must order as idOf orders the snapshot, because the lookups walk both lists with one pointer
// that never goes back.
bool byID(const Ref<App_Element>& a, const Ref<App_Element>& b)
{
    return a->ID() < b->ID();
}

/// A grid coordinate from an entry or a document: a number within reach of any screen, else the fallback.
double heldCoordinate(const Value& stored, double fallback)
{
    const double value = stored.to<double>(NaN);
    // NaN fails the comparison with itself and stands for a missing value, so the element keeps
    // the cell it has. An infinite value gets past this test and is clamped.
    if (!(value == value))
        return fallback;
    return clamp(value, -Halvex_Workspace::MAX_GRID_COORDINATE, Halvex_Workspace::MAX_GRID_COORDINATE);
}

double recordedGridX(const ElementState& record, const App_Element& element)
{
    return heldCoordinate(record.properties["gridX"], element.gridX());
}

double recordedGridY(const ElementState& record, const App_Element& element)
{
    return heldCoordinate(record.properties["gridY"], element.gridY());
}

/// An altered item that names no element; such an entry does not match the workspace.
bool isMissing(const Ref<App_Element>& item)
{
    return !item;
}

bool recordedSelection(const ElementState& record)
{
    return record.properties["multiSelected"].to<bool>(false);
}

/// How far apart the smallest and largest keys may lie, for each item, for the items to be placed by key.
constexpr std::size_t KEY_SPREAD = 4;

/// The items in ascending order of `key`, keeping the order of those whose keys are equal. Identities and child
/// indices are small whole numbers, and a snapshot's records come in stacking order, so this is nearly always a pass
/// that finds them in order, or one that places each by its key; a sort only where the keys are spread wide.
template <class Item, class Key>
std::vector<Item> inOrderOf(std::vector<Item> items, Key key)
{
    // Signed and wide enough for unsigned IDs as well as for child indices, so subtracting the
    // lowest key does not wrap.
    const auto keyOf = [&](const Item& item) { return static_cast<long long>(key(item)); };
    if (items.empty() || std::ranges::is_sorted(items, {}, keyOf))
        return items;
    const auto [lowest, highest] = std::ranges::minmax(items, {}, keyOf);
    const auto low = keyOf(lowest);
    const auto spread = static_cast<std::size_t>(keyOf(highest) - low);
    // Bounds the memory of the counting below: three items with keys 1, 2 and 100 spread over 99,
    // more than 4 * 3 = 12, and are sorted by comparison instead.
    if (spread > KEY_SPREAD * items.size()) {
        std::ranges::stable_sort(items, {}, keyOf);
        return items;
    }
    // A counting sort. Keys 10, 14, 12 have a low of 10 and a spread of 4, so there are 6 entries:
    // counted one place up they read 0 1 0 1 0 1, and the running sum makes them 0 1 1 2 2 3. Item
    // 10 then goes to place 0, 14 to place 2 and 12 to place 1.
    std::vector<std::size_t> starts(spread + 2, 0);
    for (const Item& item : items)
        ++starts[static_cast<std::size_t>(keyOf(item) - low) + 1];
    for (std::size_t bucket = 1; bucket < starts.size(); ++bucket)
        starts[bucket] += starts[bucket - 1];
    std::vector<Item> ordered(items.size());
    // Each start moves up after its item is placed, which keeps equal keys in their incoming
    // order; walking the items backwards would reverse them.
    for (Item& item : items)
        ordered[starts[static_cast<std::size_t>(keyOf(item) - low)]++] = std::move(item);
    return ordered;
}

unsigned elementID(const Ref<Halvex_Element>& element)
{
    return element->ID();
}

int recordedChildIndex(const ElementState* record)
{
    return record->childIndex;
}

} // namespace

// Brings the workspace to the state held in historyEntry, while the history's current entry tells
// which elements and properties the action touched. Without a history, a current entry or its list
// of altered elements, no element is changed. A historyEntry without a snapshot is given an empty
// one, which stands for an empty workspace, so the elements present are removed.
void Halvex_Workspace::revertWorkspace(HistoryEntry& historyEntry)
{
    if (!historyEntry.objectCollectionsArray)
        historyEntry.objectCollectionsArray = ElementSnapshot();
    const Ref<App_History> history = appTarget()->appHistory();
    const Ref<HistoryEntry> action = history ? history->currentEntry() : nullptr;
    if (!action || !action->objectsAlteredArray)
        return;

    const CurrentList current = inOrderOf(elementsOnLayer(), elementID);
    // Both lists describe one revert alone, so they are emptied before a path begins to fill them.
    deletedElementArray_.clear();
    addedElementArray_.clear();
    const ElementSnapshot& recorded = *historyEntry.objectCollectionsArray;
    // The lists below hold pointers into this vector, so it must neither grow nor go away until
    // the chosen path has returned.
    std::vector<ElementState> records;
    records.reserve(recorded.size());
    for (ElementState record : recorded)
        records.push_back(std::move(record));
    SnapshotList stacked;
    stacked.reserve(records.size());
    for (const ElementState& record : records)
        stacked.push_back(&record);
    const SnapshotList snapshot =
        inOrderOf(std::move(stacked), [](const ElementState* record) { return idOf(*record); });

    const AlteredList& altered = *action->objectsAlteredArray;
    const std::vector<std::string> properties = action->propertiesAltered();
    const int numCurrent = static_cast<int>(current.size());
    const int numSnapshot = static_cast<int>(snapshot.size());
    // Only the counts decide here: 5 elements against 3 records means removing, 3 against 5
    // bringing back, 4 against 4 changing in place. Whether the right elements are involved is
    // found out inside the path.
    if (numCurrent > numSnapshot)
        revertWorkspaceDeleteSituation(numCurrent, numSnapshot, current, snapshot, true, altered, properties);
    else if (numCurrent < numSnapshot)
        revertWorkspaceAddSituation(numCurrent, numSnapshot, current, snapshot, true, altered, properties);
    else
        revertWorkspaceSameSituation(numCurrent, numSnapshot, current, snapshot, true, altered, properties);

    updateCount();
    const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
    if (!selector)
        return;
    if (const Ref<RotationWheel1> wheel = selector->rotationWheel()) {
        // A radius of NaN fails this comparison, and the wheel keeps the one it has.
        if (action->rotationWheelRadius == action->rotationWheelRadius)
            wheel->setRadius(action->rotationWheelRadius);
        if (action->rotationWheelThumbRadius == action->rotationWheelThumbRadius && wheel->thumb())
            wheel->thumb()->setRadius(action->rotationWheelThumbRadius);
    }
    selector->showCopyButtonIfNeeded();
    selector->establishProperSelectedListeners();
}

void Halvex_Workspace::deselectWorkspace()
{
    appTarget()->deselectAll(true);
}

// The selection is dropped first and the recorded one put back at the end. An empty snapshot
// clears the workspace; otherwise the action's altered elements are the ones to take off.
void Halvex_Workspace::revertWorkspaceDeleteSituation(int numCurrent, int numSnapshot, const CurrentList& current,
                                                      const SnapshotList& snapshot, bool haveAltered,
                                                      const AlteredList& altered,
                                                      const std::vector<std::string>& properties)
{
    deselectWorkspace();
    if (snapshot.empty()) {
        for (const Ref<Halvex_Element>& element : current) {
            removeElement(element);
            deletedElementArray_.push_back(element);
        }
    } else {
        bool removedAny = false;
        for (const Ref<App_Element>& item : altered) {
            const auto element = as<Halvex_Element>(item);
            if (element && element->parent()) {
                removeElement(element);
                deletedElementArray_.push_back(element);
                removedAny = true;
            } else if (!removedAny) {
                // Reached only while nothing has been removed, so the mismatch path starts from
                // the full current list. After the first removal, an item that is not on the
                // workspace is passed over.
                return revertWorkspaceMismatchSituation(numCurrent, numSnapshot, current, snapshot, haveAltered,
                                                        altered, properties);
            }
        }
    }
    // No restacking is asked for, since taking elements off leaves the others in their order.
    reestablishSelections(snapshot, false);
}

// Looks from the given place onwards, that place included, and compares references, not IDs. The
// caller hands in the place of its last find, so looking up items in ID order goes through the
// snapshot only once in all.
std::optional<std::size_t> Halvex_Workspace::advanceTo(const SnapshotList& snapshot, std::size_t from,
                                                       const Ref<App_Element>& element) const
{
    for (std::size_t index = from; index < snapshot.size(); ++index)
        if (snapshot[index]->childPointer == element)
            return index;
    return std::nullopt;
}

// Cancels out elements that were taken off and brought back in the same revert: if 1, 2 and 3 were
// removed and 2, 3 and 4 returned, deletedElementArray_ ends with 1 and addedElementArray_ gains
// 4.
void Halvex_Workspace::noteReturned(const Elements& returned)
{
    std::unordered_set<Halvex_Element*> back;
    for (const Ref<Halvex_Element>& element : returned)
        back.insert(element.get());
    // Must be filled before the erase below; after it, the returning elements would be gone from
    // the list and would all count as added.
    std::unordered_set<Halvex_Element*> takenOff;
    for (const Ref<Halvex_Element>& element : deletedElementArray_)
        takenOff.insert(element.get());
    std::erase_if(deletedElementArray_,
                  [&](const Ref<Halvex_Element>& element) { return back.contains(element.get()); });
    for (const Ref<Halvex_Element>& element : returned)
        if (!takenOff.contains(element.get()))
            addedElementArray_.push_back(element);
}

// Works in two rounds: the first finds a record for each altered item and sets its cell and
// selection, the second adds the elements to the layer. Nothing is added until every item has its
// record, so giving up leaves the layer's children as current lists them.
void Halvex_Workspace::revertWorkspaceAddSituation(int numCurrent, int numSnapshot, const CurrentList& current,
                                                   const SnapshotList& snapshot, bool haveAltered,
                                                   const AlteredList& altered,
                                                   const std::vector<std::string>& properties)
{
    deselectWorkspace();
    struct Returning {
        Ref<Halvex_Element> element;
        int childIndex;
    };
    const auto giveUp = [&] {
        revertWorkspaceMismatchSituation(numCurrent, numSnapshot, current, snapshot, haveAltered, altered, properties);
    };
    if (std::ranges::any_of(altered, isMissing))
        return giveUp();
    AlteredList ordered = altered;
    std::ranges::stable_sort(ordered, byID);
    std::vector<Returning> returning;
    std::size_t pointer = 0;
    for (const Ref<App_Element>& item : ordered) {
        const std::optional<std::size_t> found = advanceTo(snapshot, pointer, item);
        const auto element = as<Halvex_Element>(item);
        if (!found || !element)
            return giveUp();
        pointer = *found;
        const ElementState& record = *snapshot[pointer];
        setCurrentElementProperties(element, record);
        element->setChildIndex(record.childIndex);
        returning.push_back({element, record.childIndex});
    }
    // Goes from ID order to stacking order, so that of two returning elements the lower one is
    // added first.
    std::ranges::stable_sort(returning, {}, &Returning::childIndex);
    Elements returned;
    for (const Returning& entry : returning) {
        addElement(entry.element);
        returned.push_back(entry.element);
    }
    noteReturned(returned);
    if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector())
        selector->appMultiSelectObjects()->resetAllObjectsArray();
}

// Rebuilds the workspace without consulting the altered list. It costs a removal and an addition
// even for elements that were right already, so it serves the other paths only as a last resort.
void Halvex_Workspace::revertWorkspaceMismatchSituation(int, int, const CurrentList& current,
                                                        const SnapshotList& snapshot, bool, const AlteredList&,
                                                        const std::vector<std::string>&)
{
    deselectWorkspace();
    for (const Ref<Halvex_Element>& element : current) {
        if (!element->parent()) {
            warn("element ", element->ID(), " has already left the workspace");
            continue;
        }
        removeElement(element);
        deletedElementArray_.push_back(element);
    }
    deselectWorkspace();
    // addElement puts each element on top of the layer, so adding by rising child index yields the
    // recorded stacking.
    const SnapshotList byStacking = inOrderOf(snapshot, recordedChildIndex);
    Elements returned;
    for (const ElementState* record : byStacking) {
        const auto element = as<Halvex_Element>(record->childPointer);
        if (!element) {
            warn("a snapshot record without its element");
            continue;
        }
        // Must precede addElement, which places by the element's own cell and selects by its own
        // flag.
        setCurrentElementProperties(element, *record);
        addElement(element);
        returned.push_back(element);
    }
    // Called once both rounds are done, so elements that merely went off and on again show up in
    // neither list.
    noteReturned(returned);
    if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector())
        selector->appMultiSelectObjects()->resetAllObjectsArray();
}

// Restores the altered elements where they stand, without taking them off the layer. The first
// item that is off the layer or has no record sends the whole revert to the mismatch path.
void Halvex_Workspace::revertWorkspaceSameSituation(int numCurrent, int numSnapshot, const CurrentList& current,
                                                    const SnapshotList& snapshot, bool haveAltered,
                                                    const AlteredList& altered,
                                                    const std::vector<std::string>& properties)
{
    // A change of selection alone needs no placing or redrawing, so the altered list is not even
    // walked.
    if (properties == SELECTION_ONLY) {
        reestablishSelections(snapshot, true);
        return;
    }
    const auto giveUp = [&] {
        revertWorkspaceMismatchSituation(numCurrent, numSnapshot, current, snapshot, haveAltered, altered, properties);
    };
    if (std::ranges::any_of(altered, isMissing))
        return giveUp();
    AlteredList ordered = altered;
    std::ranges::stable_sort(ordered, byID);
    const auto selectionPlace = std::ranges::find(properties, MULTI_SELECTED);
    const bool restoresSelection = selectionPlace != properties.end() && selectionPlace != properties.begin();
    bool selectionsRestored = false;
    std::size_t pointer = 0;
    for (const Ref<App_Element>& item : ordered) {
        const auto element = as<Halvex_Element>(item);
        if (!element || !element->parent())
            return giveUp();
        // Both lists rise by ID: with records 2, 5, 9 and altered items 5, 9 the pointer passes 2,
        // stops at 5 and then at 9. It stays on its find, and an ID without a record runs it to
        // the end.
        while (pointer < snapshot.size() && idOf(*snapshot[pointer]) != element->ID())
            ++pointer;
        if (pointer == snapshot.size())
            return giveUp();
        const ElementState& record = *snapshot[pointer];

        const RestoredProperties restored = collectRestoredProperties(record, properties);
        // Done at most once, as it covers the whole snapshot, and only after the first item has
        // been matched to its record.
        if (restoresSelection && !selectionsRestored) {
            reestablishSelections(snapshot, true);
            selectionsRestored = true;
        }
        if (restored.positionChanged)
            placeObjectInSameSituation(element, recordedGridX(record, *element), recordedGridY(record, *element));
        finishSameSituation(element, restored.properties, restored.redraw, record);
    }
}

// Sorts the altered names into what has to be placed and what has to be set. Position names only
// raise a flag, since the cell is read from the record when placing; gridX with multiSelected thus
// gives positionChanged, an empty bag and no redraw. A name that the record lacks is left out, and
// the element keeps its present value for it.
Halvex_Workspace::RestoredProperties
Halvex_Workspace::collectRestoredProperties(const ElementState& record, const std::vector<std::string>& names) const
{
    RestoredProperties restored;
    for (const std::string& name : names) {
        if (POSITION_NAMES.contains(name)) {
            restored.positionChanged = true;
        } else if (name != MULTI_SELECTED && record.properties.has(name)) {
            // The selection is restored with the highlights; it draws nothing of the element.
            restored.properties.set(name, record.properties[name]);
            // One name outside MCprops_ is enough to ask for a redraw, and later names cannot take
            // that back.
            restored.redraw = restored.redraw || !MCprops_.contains(name);
        }
    }
    return restored;
}

// Does no placing and no registering itself; addElement does both from the values set here.
void Halvex_Workspace::setCurrentElementProperties(const Ref<Halvex_Element>& element, const ElementState& record)
{
    element->setGridX(recordedGridX(record, *element));
    element->setGridY(recordedGridY(record, *element));
    element->setMultiSelected(recordedSelection(record));
}

void Halvex_Workspace::placeObjectInSameSituation(const Ref<Halvex_Element>& element, double gridX, double gridY)
{
    placeAddedObjectOnGrid(element, gridX, gridY);
}

void Halvex_Workspace::finishSameSituation(const Ref<Halvex_Element>& element, const Bag& propertiesToRestore,
                                           bool doRedraw, const ElementState& record)
{
    // When only the position changed, the bag is empty and no redraw is wanted, so the element is
    // spared both.
    if (!propertiesToRestore.empty() || doRedraw)
        element->setProps(propertiesToRestore, doRedraw);
    // Runs whether or not the position changed, so the element sits on its recorded cell once its
    // properties have been applied.
    placeAddedObjectOnGrid(element, recordedGridX(record, *element), recordedGridY(record, *element));
    establishHighlight(element);
}

// Touches only elements whose flag differs from the record, so one changed selection among many
// elements registers and highlights just one. With needSort the records are taken from the bottom
// of the stack upwards and the layer is restacked to match; without it the list is walked as given
// and the stacking left alone. The answer is true in each case.
bool Halvex_Workspace::reestablishSelections(const SnapshotList& snapshot, bool needSort)
{
    const SnapshotList ordered = needSort ? inOrderOf(snapshot, recordedChildIndex) : snapshot;
    const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
    for (const ElementState* record : ordered) {
        const Ref<App_Element>& element = record->childPointer;
        if (!element) {
            warn("a snapshot record without its element");
            continue;
        }
        const bool selected = recordedSelection(*record);
        if (element->multiSelected() == selected)
            continue;
        // Set before the highlight, because establishHighlight reads this flag to choose between
        // showing and hiding.
        element->setMultiSelected(selected);
        if (selector)
            selector->registerObject(element, selected, false, false);
        establishHighlight(element);
    }
    if (needSort)
        restack(ordered);
    return true;
}

// Brings the recorded elements to the top of the layer in the given order, with children that have
// no record beneath them. The cheapest way is tried first: nothing to do, then a few moves, then
// raising each in turn. Elements without a parent are left out.
void Halvex_Workspace::restack(const SnapshotList& ordered)
{
    std::vector<Ref<DisplayObject>> recorded;
    for (const ElementState* record : ordered)
        if (record->childPointer && record->childPointer->parent())
            recorded.push_back(record->childPointer);
    // Restacking a layer that is already in the recorded order would only cost time.
    const std::vector<Ref<DisplayObject>>& children = objectLayer()->children();
    // Only the upper end of the layer is compared: children A, B, C, D with C, D recorded are
    // already right. The size test has to come first, or the iterator could start before the
    // beginning.
    if (children.size() >= recorded.size() &&
        std::equal(recorded.begin(), recorded.end(), children.end() - static_cast<std::ptrdiff_t>(recorded.size())))
        return;
    if (restackedByFewMoves(recorded))
        return;
    for (const Ref<DisplayObject>& element : recorded)
        element->parent()->addChild(element);
}

/// Leaves the layer in the order that raising each recorded element in turn would leave it (the others as they lie,
/// then the recorded ones), by moving only the few elements out of that order, as undoing or redoing a raise needs:
/// only those are repainted. More moves than `MOST_MOVES` are left to the raises.
bool Halvex_Workspace::restackedByFewMoves(const std::vector<Ref<DisplayObject>>& recorded)
{
    const Ref<DisplayObjectContainer> layer = objectLayer();
    const std::vector<Ref<DisplayObject>>& children = layer->children();
    std::vector<bool> isRecorded(children.size(), false);
    for (const Ref<DisplayObject>& element : recorded) {
        // An element in another container has no index in this one. It leaves the work to the
        // raises in restack, as does an element recorded twice, which the test below catches.
        if (element->parent() != layer)
            return false;
        const auto at = static_cast<std::size_t>(layer->getChildIndex(element));
        if (isRecorded[at])
            return false;
        isRecorded[at] = true;
    }
    // Becomes the wanted order of all the children: with A, B, C, D on the layer and D, B
    // recorded, it is A, C, D, B.
    std::vector<DisplayObject*> target;
    target.reserve(children.size());
    for (std::size_t index = 0; index < children.size(); ++index)
        if (!isRecorded[index])
            target.push_back(children[index].get());
    for (const Ref<DisplayObject>& element : recorded)
        target.push_back(element.get());
    std::vector<DisplayObject*> now;
    now.reserve(children.size());
    for (const Ref<DisplayObject>& child : children)
        now.push_back(child.get());
    // The direction decides how many moves it takes. Undoing a raise of B, from A, C, D, B to A,
    // B, C, D, needs one move from the bottom but two from the top; redoing it is the other way
    // round. The first direction that stays within the limit is used.
    for (const bool upward : {false, true}) {
        const std::optional<std::vector<Move>> moves = movesBetween(now, target, upward);
        if (!moves)
            continue;
        // The moves must run in this order, as each index is meant for the layer as the earlier
        // moves have left it.
        for (const auto& [element, index] : *moves)
            layer->setChildIndex(Ref<DisplayObject>(element), static_cast<int>(index));
        return true;
    }
    return false;
}

/// The moves that bring `from` to `to`, one place at a time from the bottom (each bringing down what belongs there)
/// or from the top (each bringing up what belongs there); none if that takes more than `MOST_MOVES`.
std::optional<std::vector<Halvex_Workspace::Move>>
Halvex_Workspace::movesBetween(std::vector<DisplayObject*> from, const std::vector<DisplayObject*>& to, bool upward)
{
    // Both lists must hold the same elements, as the caller builds them; each search then finds
    // its element among the places not yet settled. The list being reordered is a copy, so a
    // second try starts from the same order.
    std::vector<Move> moves;
    const std::size_t count = from.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t place = upward ? count - 1 - step : step;
        if (from[place] == to[place])
            continue;
        // Checked just before another move would be added, so exactly MOST_MOVES moves are still
        // accepted.
        if (moves.size() == MOST_MOVES)
            return std::nullopt;
        const auto begin = from.begin();
        const auto found = std::find(begin, from.end(), to[place]);
        const auto at = begin + static_cast<std::ptrdiff_t>(place);
        // Repeats on the list what the move does on the layer: taking B from A, B, C, D to place 3
        // slides C and D down and gives A, C, D, B. The element is found below its place on an
        // upward pass and above it on the other.
        if (found < at)
            std::rotate(found, found + 1, at + 1);
        else
            std::rotate(at, found, found + 1);
        moves.push_back({to[place], place});
    }
    return moves;
}

// Follows the element's own multiSelected flag, so callers set that first.
void Halvex_Workspace::establishHighlight(const Ref<App_Element>& element)
{
    const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
    if (!selector)
        return;
    if (element->multiSelected()) {
        selector->appMultiSelectObjects()->addToSelection(element, false, false);
        selector->appMultiSelectObjects()->showHighlightAroundObject(element);
    } else {
        selector->hideHighlightAroundObject(element);
    }
}

void Halvex_Workspace::removeElement(const Ref<App_Element>& element)
{
    // The selector's two lists let go of the element even when it has no parent, so neither goes
    // on naming one that has left.
    if (const Ref<App_MultiSelect> selector = appTarget()->multiSelector()) {
        selector->multiSelectObjectsArray()->remove(element);
        selector->allObjectsArray()->remove(element);
    }
    if (!element->parent())
        return warn("element ", element->ID(), " has no parent to leave");
    element->removeFromParent();
}

// Relies on the caller having set the cell and the selection flag. The element goes onto the
// layer, then to its cell, then to the selector; the highlight comes last, when the element is in
// its final place.
void Halvex_Workspace::addElement(const Ref<App_Element>& element)
{
    // The first element added while the common scale is NaN sets it for those that follow: a scale
    // of 0.5 is then given to later ones too. Zero or NaN is replaced by 1, as it would otherwise
    // be passed on to them.
    if (!(currentObjectScaleX_ == currentObjectScaleX_)) {
        const double scale = element->scaleX();
        currentObjectScaleX_ = scale == scale && scale != 0 ? scale : 1;
    }
    element->setScaleX(currentObjectScaleX_);
    element->setScaleY(currentObjectScaleX_);
    // A revert can bring back an element still marked as being deleted. The mark has to be
    // cleared, or placeElementsOnShownGrid would go on passing it over.
    if (element->beingDeleted()) {
        element->setBeingDeleted(false);
        element->setRotation(element->rotationPriorToDeletion());
        // The flight took its pointer input; it returns as it was before.
        element->setMouseEnabled(true);
    }
    objectLayer()->addChild(element);
    if (const auto placed = as<Halvex_Element>(element))
        placeAddedObjectOnGrid(placed, placed->gridX(), placed->gridY());
    const Ref<App_MultiSelect> selector = appTarget()->multiSelector();
    if (selector) {
        selector->registerObject(element, element->multiSelected(), true, false);
        if (element->multiSelected())
            selector->appMultiSelectObjects()->addToSelection(element, false, false);
    }
    establishHighlight(element);
}

// Leaves the element where it lies when ssGrid_ is null, which is so until drawGrid has built a
// Halvex_Grid and whenever the grid is of another class.
void Halvex_Workspace::placeAddedObjectOnGrid(const Ref<Halvex_Element>& element, double gridX, double gridY)
{
    if (!ssGrid_)
        return warn("no framework grid to place element ", element->ID(), " on");
    ssGrid_->placeObjectByGridCoordinates(element, gridX, gridY);
}

} // namespace velmora
