/*
 * Converts history entries to the state records of a document and back, one state at a time.
 * Writer and reader each keep what the previous state held, since after the first one settings and
 * elements travel as differences; states must therefore pass in document order, none skipped.
 * Writing compares snapshots and puts the changed records into a list difference. Reading applies
 * that difference to the item records, resolves the changed ones to live elements and gives the
 * entry a snapshot of the result.
 */
#include "apps/appKit/history/documents/StateRecords.h"

#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/documents/RebuiltElements.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/DiffEncoding.h"
#include "core/utils/ObjectUtil.h"

#include <algorithm>
#include <numeric>

namespace velmora {
namespace {

constexpr std::string_view UNDO_TO_INDEX = "undoToIndex";
constexpr std::string_view DESCRIPTION = "description";
constexpr std::string_view SETTINGS = "settings";
constexpr std::string_view SNAPSHOT = "objectCollectionsArray";
constexpr std::string_view OBJECTS_ALTERED = "objectsAlteredArray";
constexpr std::string_view PROPERTIES_ALTERED = "propertiesAlteredArray";

/// A number of an entry, which is written unless it is unset.
struct Measure {
    std::string_view key;
    double HistoryEntry::*member;
};

constexpr Measure MEASURES[] = {{"stageWidth", &HistoryEntry::stageWidth},
                                {"stageHeight", &HistoryEntry::stageHeight},
                                {"moveTopMargin", &HistoryEntry::moveTopMargin},
                                {"rotationWheelRadius", &HistoryEntry::rotationWheelRadius},
                                {"rotationWheelThumbRadius", &HistoryEntry::rotationWheelThumbRadius}};

// No list gives an absent value, an empty list a list without records; alteredElements keeps the
// same distinction.
Value shrinkByID(const std::optional<std::vector<Ref<App_Element>>>& elements)
{
    if (!elements)
        return {};
    List records;
    for (const Ref<App_Element>& element : *elements)
        records.push(Record{{"ID", element->ID()}});
    return records;
}

Value savedPropertyList(const Value& altered)
{
    // The first item decides for the whole list: if it is no element, the value goes out as it is.
    // StateReader::read chooses in the same way, by whether the first item is a record.
    if (!altered.list()[0].object<App_Element>())
        return altered;
    return shrinkByID(altered.to<std::vector<Ref<App_Element>>>());
}

Record recordOf(const ElementState& state)
{
    Record record;
    record.reserve(state.properties.size() + 2);
    record.setAll(state.properties);
    record.set("childIndex", state.childIndex);
    // The live element has no written form.
    record.set("childPointer", "");
    return record;
}

// childPointer is not compared, since recordOf writes it blank: two states that differ in it alone
// give the same record.
bool unchanged(const ElementState& before, const ElementState& after)
{
    return before.childIndex == after.childIndex && before.properties.sameAs(after.properties);
}

/// An empty element reads as the empty text.
Value handleEmptyString(const Value& value)
{
    // Any text counts as absent here, which advanceTo takes to mean unchanged after the first
    // state.
    return value.isText() ? Value() : value;
}

// What is left once the keys of StateWriter::write are gone belongs to the tool. A key added there
// must be erased here too, or it comes back as a tool value. The copy keeps the caller's record
// whole.
Record toolValuesOf(const Record& state)
{
    Record values = state.copy();
    for (const std::string_view key :
         {UNDO_TO_INDEX, DESCRIPTION, SETTINGS, SNAPSHOT, OBJECTS_ALTERED, PROPERTIES_ALTERED})
        values.erase(key);
    for (const Measure& measure : MEASURES)
        values.erase(measure.key);
    return values;
}

} // namespace

Record StateWriter::write(const HistoryEntry& entry)
{
    Record state{{UNDO_TO_INDEX, entry.undoToIndex}, {DESCRIPTION, entry.description}};
    for (const auto& [key, member] : MEASURES) {
        // An unset measure is NaN and leaves no key; the reader turns a missing key back into NaN.
        if (!isnan(entry.*member))
            state.set(key, entry.*member);
    }
    state.set(SETTINGS, atFirst_ ? Value(entry.settings) : ObjectUtil::diff(lastSettings_, entry.settings));
    // Of three entries with elements, without and without, the first gets its list, the second the
    // mark for absent and the third no key, which reads as unchanged. The exchange empties
    // lastSnapshot_, so the mark is written once and the next snapshot goes out as all appended.
    if (entry.objectCollectionsArray)
        state.set(SNAPSHOT, elementsOf(*entry.objectCollectionsArray));
    else if (std::exchange(lastSnapshot_, std::nullopt))
        state.set(SNAPSHOT, diffEncoding::ListDifferenceWriter::absent());
    lastRecords_ = entry.objectCollectionsArray ? lastRecords_ : SharedSequence<Value>();
    state.setAll(entry.toolValues);
    state.set(OBJECTS_ALTERED, shrinkByID(entry.objectsAlteredArray));
    state.set(PROPERTIES_ALTERED, savedPropertyList(entry.propertiesAlteredArray));

    // Cleared only now, since elementsOf still asks it whether to write a whole list.
    atFirst_ = false;
    lastSettings_ = entry.settings;
    return state;
}

/// The whole list for the first state, and for one after a state without elements every item as appended.
Value StateWriter::elementsOf(const ElementSnapshot& snapshot)
{
    if (!atFirst_ && lastSnapshot_)
        return changedElementsOf(snapshot);
    std::vector<Value> records;
    records.reserve(snapshot.size());
    for (const ElementState& state : snapshot)
        records.emplace_back(recordOf(state));
    lastRecords_ = SharedSequence<Value>(records);
    lastSnapshot_ = snapshot;
    if (atFirst_)
        return List(std::move(records));
    diffEncoding::ListDifferenceWriter appended;
    appended.ends(0, records.size(), [&](std::size_t i) { return records[i]; });
    return appended.written();
}

/// The difference from the last state's list, found only where the two snapshots do not share their states.
Value StateWriter::changedElementsOf(const ElementSnapshot& snapshot)
{
    const ElementSnapshot last = *std::exchange(lastSnapshot_, snapshot);
    if (snapshot.empty()) {
        lastRecords_ = {};
        return diffEncoding::ListDifferenceWriter::emptied(last.size());
    }
    diffEncoding::ListDifferenceWriter changes;
    // The new records take shape in a copy, because the loop still compares with the old ones in
    // lastRecords_.
    SharedSequence<Value> records = lastRecords_;
    ElementSnapshot::forEachDifferentState(last, snapshot,
                                           [&](std::size_t i, const ElementState& before, const ElementState& after) {
                                               if (unchanged(before, after))
                                                   return;
                                               Value record = recordOf(after);
                                               changes.change(i, lastRecords_[i], record);
                                               records.set(i, std::move(record));
                                           });
    // Cut before the tail is added, so that push_back lands on the right position. From 5 elements
    // to 3 the records shrink to 3 and none is pushed; from 3 to 5 they stay at 3, and items 3 and
    // 4 follow.
    records.resize(std::min(last.size(), snapshot.size()));
    changes.ends(last.size(), snapshot.size(), [&](std::size_t i) {
        Value record = recordOf(snapshot[i]);
        records.push_back(record);
        return record;
    });
    lastRecords_ = std::move(records);
    return changes.written();
}

Ref<HistoryEntry> StateReader::read(const Record& state)
{
    // Goes first: settings_ and the snapshot below belong to this state only once its differences
    // are applied.
    advanceTo(state);
    const auto entry = make<HistoryEntry>();
    entry->description = state[DESCRIPTION].to<std::string>();
    for (const auto& [key, member] : MEASURES)
        (*entry).*member = state[key].isNumber() ? state[key].toNumber() : NaN;
    entry->settings = settings_.record();
    entry->objectCollectionsArray = snapshot();
    entry->toolValues = toolValuesOf(state);
    entry->objectsAlteredArray = alteredElements(state[OBJECTS_ALTERED]);

    const Value& properties = state[PROPERTIES_ALTERED];
    if (properties.list()[0].isRecord())
        entry->propertiesAlteredArray = alteredElements(properties);
    else if (properties.isList())
        entry->propertiesAlteredArray = properties;
    return entry;
}

void StateReader::advanceTo(const Record& state)
{
    const Value settings = handleEmptyString(state[SETTINGS]);
    const Value elements = handleEmptyString(state[SNAPSHOT]);
    // The first state has nothing to differ from, so a missing list here means no elements, while
    // later a missing value leaves what was there.
    if (std::exchange(atFirst_, false)) {
        settings_ = settings;
        return takeWholeList(elements);
    }
    if (!settings.isAbsent())
        settings_ = ObjectUtil::unDiff(settings_, settings, Unchanged::Shared);
    if (!elements.isAbsent())
        applyDifference(elements);
}

/// A list given whole, or anything else in its place; rare after the first state.
void StateReader::takeWholeList(const Value& elements)
{
    const SharedSequence<Value> before = records_;
    // Anything but a list makes snapshot give no value, rather than an empty snapshot.
    elementsListed_ = elements.isList();
    const List list = elements.list();
    const std::span<const Value> items = list.values();
    records_ = SharedSequence<Value>(items, before, [](const Value& a, const Value& b) { return a == b; });
    std::vector<std::size_t> everywhere(items.size());
    std::iota(everywhere.begin(), everywhere.end(), std::size_t{0});
    changeStates(std::move(everywhere), before, items.size());
}

/// Changes, removes and appends items as a list difference does, by the rules of the whole lists.
void StateReader::applyDifference(const Value& difference)
{
    const SharedSequence<Value> before = records_;
    diffEncoding::AppliedListDifference applied =
        diffEncoding::applyListDifference(records_, difference, Unchanged::Shared);
    if (applied.whole)
        return takeWholeList(*applied.whole);
    elementsListed_ = true;
    changeStates(std::move(applied.set), before, records_.size());
}

/// Gives the states `size` places and resolves the items at `positions` (ascending) that are no longer the ones they
/// were; a state whose record holds what it held stays shared, wherever its element moved to, since its record is
/// then the one read before.
void StateReader::changeStates(std::vector<std::size_t> positions, const SharedSequence<Value>& before,
                               std::size_t size)
{
    const auto [end, last] = std::ranges::unique(positions);
    positions.erase(end, last);
    // States about to be cut off leave the count while states_ still holds them.
    for (std::size_t position = size; position < states_.size(); ++position)
        unnamed_ -= states_.elementAt(position) ? 0 : 1;
    std::vector<std::size_t> places;
    std::vector<ElementState> states;
    places.reserve(positions.size());
    states.reserve(positions.size());
    for (const std::size_t position : positions) {
        if (position >= size)
            continue;
        const Value& item = records_[position];
        const bool known = position < states_.size();
        if (known && (position < before.size() ? item == before[position] : item.isUnset()))
            continue;
        ElementState state = stateOf(item);
        // Takes the old state out of the count, then puts the new one in. If the only state that
        // named no element now names one, unnamed_ goes from 1 to 0 and snapshot can hand out
        // states_ as it is.
        unnamed_ -= known && !states_.elementAt(position) ? 1 : 0;
        unnamed_ += state.childPointer ? 0 : 1;
        places.push_back(position);
        states.push_back(std::move(state));
    }
    states_.change(places, states, size);
}

ElementState StateReader::stateOf(const Value& record)
{
    const Ref<App_Element> element = elements_.resolve(record);
    if (!element)
        return {};
    Record properties = elements_.savedPropertiesOf(record.record());
    // The saved ID served to find the element; the entry carries the element's own. It is set
    // before sharing, so that records are matched in their final form.
    properties.set("ID", element->ID());
    ElementState state{element, record["childIndex"].toInt(), properties};
    sharedRecords_.share(state);
    return state;
}

/// The states that name an element; leaving out those that name none takes a pass over all, which only damaged
/// documents need.
std::optional<ElementSnapshot> StateReader::snapshot()
{
    if (!elementsListed_)
        return std::nullopt;
    // Handing out states_ itself lets successive entries share it. Otherwise, of 5 states with 2
    // that name nothing, 3 are kept and move up, so their places no longer match those of
    // records_.
    if (unnamed_ == 0)
        return states_;
    std::vector<ElementState> named;
    named.reserve(states_.size() - unnamed_);
    for (const ElementState& state : states_) {
        if (state.childPointer)
            named.push_back(state);
    }
    lastNamed_ = ElementSnapshot(named, lastNamed_);
    return lastNamed_;
}

std::optional<std::vector<Ref<App_Element>>> StateReader::alteredElements(const Value& saved) const
{
    const List items = saved.list();
    // A single item that has no ID and is no number stands for no list; an empty list stays an
    // empty list.
    const bool standsForNone = items.size() == 1 && items[0]["ID"].isUnset() && isnan(items[0].toNumber());
    if (!saved.isList() || standsForNone)
        return std::nullopt;
    std::vector<Ref<App_Element>> found;
    found.reserve(items.size());
    for (const Value& item : items) {
        if (const Ref<App_Element> element = elements_.resolve(item))
            found.push_back(element);
    }
    return found;
}

} // namespace velmora
