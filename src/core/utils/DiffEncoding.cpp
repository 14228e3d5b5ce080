/*
 * Works out what changed between two states, and rebuilds the later state from the earlier one and
 * that difference. Going forward, a value is compared as a list, as a record or as a change of
 * kind, and nested values recurse through `changeOf`. Going back, `Rebuilder` walks the earlier
 * state and applies what it finds under the same keys and positions. Small status records stand
 * for what a plain value cannot express, such as a removed element or an emptied list, so both
 * directions must agree on them.
 */
#include "core/utils/DiffEncoding.h"

#include "platform/object/Trace.h"

#include <charconv>

namespace velmora::diffEncoding {
namespace {

// These texts are part of the stored form: if one changes, differences written before are no
// longer recognised.
constexpr std::string_view STATUS = "ArrayUtilStatus";
constexpr std::string_view POSITION_PREFIX = "diff_";
constexpr std::string_view LIST_ABSENT = "null";
constexpr std::string_view LIST_EMPTIED = "empty";
constexpr std::string_view ELEMENT_REMOVED = "delete";
/// A list or record gave way to another kind of value, which is stored under `REPLACEMENT`.
constexpr std::string_view REPLACED = "replace";
constexpr std::string_view REPLACEMENT = "replacement";

Value statusRecord(std::string_view status)
{
    return Record{{STATUS, status}};
}

bool hasStatus(const Value& difference, std::string_view status)
{
    return difference.isRecord() && difference[STATUS].text() == status;
}

// Bounds the recursion both ways: past the limit a comparison reports no change and a rebuild
// keeps the earlier value.
bool tooDeep(int depth)
{
    if (depth > DEEPEST_NESTING)
        warn("a state is nested too deeply for the diff encoding");
    return depth > DEEPEST_NESTING;
}

Value orNull(const Record& changes)
{
    return changes.empty() ? Value::null() : Value(changes);
}

// A list changes kind when anything but a list follows it. Any other value does so only if it has
// fields and a list or primitive follows; one record after another is compared key by key instead.
bool changesKind(const Value& earlier, const Value& later)
{
    if (later.isAbsent())
        return false;
    if (earlier.isList())
        return !later.isList();
    return !earlier.record().empty() && (later.isList() || later.isPrimitive());
}

Value replacement(const Value& later)
{
    return Record{{STATUS, REPLACED}, {REPLACEMENT, later}};
}

Value differenceOf(const Value& earlier, const Value& later, bool verbose, int depth);

/// What to store for one key or position; nothing when it did not change.
std::optional<Value> changeOf(const Value& earlier, const Value& later, bool verbose, int depth)
{
    // A primitive's change is the later value itself, which may be null. That is why the empty
    // optional, and not null, says that nothing changed; a null difference of a nested value is
    // translated to it below.
    if (earlier.isPrimitive())
        return samePrimitive(earlier, later) ? std::nullopt : std::optional(later);
    Value nested = differenceOf(earlier, later, verbose, depth + 1);
    return nested.isNull() ? std::nullopt : std::optional(std::move(nested));
}

void recordChange(Record& changes, const std::string& key, Value change, const Value& earlier, const Value& later,
                  bool verbose)
{
    if (verbose && !earlier.isList())
        trace("diff: ", key, " changed from ", earlier, " to ", later);
    changes.set(key, std::move(change));
}

Value differenceOfLists(const List& earlier, const List& later, bool verbose, int depth)
{
    // One status record replaces a removal for each position.
    if (later.empty())
        return ListDifferenceWriter::emptied(earlier.size());
    Record changes;
    const std::span<const Value> before = earlier.values();
    const std::span<const Value> after = later.values();
    // Items are matched by position alone, so an insertion at the front shifts everything: [1, 2]
    // to [0, 1, 2] stores 0 and 1 for the two common positions and leaves position 2 to
    // `recordEnds`.
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (auto change = changeOf(before[i], after[i], verbose, depth))
            recordChange(changes, detail::positionKey(i), std::move(*change), before[i], after[i], verbose);
    }
    detail::recordEnds(changes, before.size(), after.size(), [&](std::size_t i) { return after[i]; });
    return orNull(changes);
}

// The earlier record's keys drive the comparison: {a: 1, b: 2} to {a: 1, b: 3} gives {b: 3}, and a
// key found only in the later state is not visited.
Value differenceOfRecords(const Record& earlier, const Value& later, bool verbose, int depth)
{
    Record changes;
    const Record laterRecord = later.record();
    const std::span<const Field> before = earlier.fields();
    const std::span<const Field> after = laterRecord.fields();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& [key, value] = before[i];
        // Successive states nearly always list their keys in the same order, which spares the search.
        const Value laterValue = i < after.size() && after[i].key == key ? after[i].value : later[key];
        if (auto change = changeOf(value, laterValue, verbose, depth))
            recordChange(changes, key, std::move(*change), value, laterValue, verbose);
    }
    return orNull(changes);
}

Value differenceOf(const Value& earlier, const Value& later, bool verbose, int depth)
{
    if (earlier.strictlyEquals(later) || earlier.isAbsent() || tooDeep(depth))
        return Value::null();
    if (later.isAbsent()) {
        warn("the later state of a difference is absent");
        return Value::null();
    }
    // Must come before the list branch: once it has passed, an earlier list is sure to be followed
    // by a list.
    if (changesKind(earlier, later))
        return replacement(later);
    if (earlier.isList())
        return differenceOfLists(earlier.list(), later.list(), verbose, depth);
    return differenceOfRecords(earlier.record(), later, verbose, depth);
}

/// The items of a whole list, in the form that `applyByPosition` changes.
struct WholeListItems {
    std::vector<Value>& items;

    std::size_t size() const { return items.size(); }
    const Value& operator[](std::size_t index) const { return items[index]; }
    void set(std::size_t index, Value item) { items[index] = std::move(item); }
    void push_back(Value item) { items.push_back(std::move(item)); }
    void resize(std::size_t count) { items.resize(count); }
};

/// Rebuilds later states from earlier ones.
class Rebuilder {
public:
    explicit Rebuilder(Unchanged unchanged) : sharing_(unchanged == Unchanged::Shared) {}

    Value list(const Value& earlier, const Value& difference, int depth) const
    {
        // A status for the whole list settles the result without a look at the earlier one.
        if (std::optional<Value> whole = detail::wholeListOf(difference))
            return *std::move(whole);

        const List before = earlier.list();
        List result;
        std::vector<Value>& items = result.items();
        items.reserve(before.size());
        // Every earlier item goes in first as if unchanged. The changes are then applied to this
        // new list in place, so the earlier list is not written to.
        for (const Value& item : before)
            items.push_back(entry(item, nullptr, depth + 1));
        WholeListItems whole{items};
        detail::applyByPosition(whole, difference.record(),
                                [&](const Value& item, const Value* change) { return entry(item, change, depth + 1); });
        return result;
    }

    /// The item at a position of a list at `depth`.
    Value entry(const Value& earlier, const Value* change, int depth) const
    {
        // The change of a primitive is its complete later value, so there is nothing to merge.
        if (earlier.isPrimitive())
            return change ? *change : earlier;
        if ((sharing_ && !change) || tooDeep(depth))
            return earlier;
        // Without a change this is an empty value, with which `record` and `list` find nothing to
        // apply and simply copy.
        const Value difference = change ? *change : Value();
        if (!earlier.isPoint())
            return record(earlier, difference, depth);
        if (difference["x"].isUnset())
            return earlier.point();
        return Point{difference["x"].toNumber(), difference["y"].toNumber()};
    }

    Value record(const Value& earlier, const Value& difference, int depth) const
    {
        if (earlier.isList())
            return list(earlier, difference, depth);
        // Tested before the fields are read, because the stored value need not be a record: one
        // that gave way to 5 comes back as 5.
        if (hasStatus(difference, REPLACED))
            return difference[REPLACEMENT];

        const Record before = earlier.record();
        const Record changes = difference.record();
        Record result = before.copy();
        for (const auto& [key, value] : before) {
            const Value* change = changes.find(key);
            // The copy already holds the unchanged primitives. Nested values go through `entry`
            // even without a change, since that is where copying or sharing them is decided.
            if (change || !value.isPrimitive())
                result.set(key, entry(value, change, depth + 1));
        }
        return result;
    }

private:
    // Whether a nested item without a change is the earlier object itself and not a rebuilt copy.
    bool sharing_;
};

} // namespace

std::string detail::positionKey(std::size_t index)
{
    return std::string(POSITION_PREFIX) + std::to_string(index);
}

std::optional<std::size_t> detail::positionOf(std::string_view key)
{
    if (!key.starts_with(POSITION_PREFIX))
        return std::nullopt;
    std::size_t index = 0;
    std::from_chars(key.data() + POSITION_PREFIX.size(), key.data() + key.size(), index);
    // Writing the number out again rejects keys that parse only in part: "diff_7" gives 7, but
    // "diff_07" and "diff_7a" also parse as 7 and do not match. A bare prefix or an overflowing
    // number leaves 0 and fails the same way.
    return key == positionKey(index) ? std::optional(index) : std::nullopt;
}

// NaN equals nothing, not even itself, so without the second test a NaN that stayed NaN would be
// stored as a change.
bool samePrimitive(const Value& earlier, const Value& later)
{
    return earlier.looselyEquals(later) || (earlier.isNumber() && isnan(earlier.toNumber()) && isnan(later.toNumber()));
}

// Here, unlike in nested values, either side may be a missing list. A list that goes missing gets
// a status of its own; one that appears is compared with an empty list, so all its items count as
// additions.
Value listDifference(const Value& earlier, const Value& later, bool verbose)
{
    if (later.isAbsent())
        return earlier.isAbsent() ? Value::null() : ListDifferenceWriter::absent();
    if (earlier.isList())
        return differenceOf(earlier, later, verbose, 0);
    return differenceOfLists({}, later.list(), verbose, 0);
}

Value recordDifference(const Value& earlier, const Value& later, bool verbose)
{
    return differenceOf(earlier, later, verbose && !earlier.isList(), 0);
}

Value rebuildList(const Value& earlier, const Value& difference, Unchanged unchanged)
{
    return Rebuilder(unchanged).list(earlier, difference, 0);
}

Value rebuildRecord(const Value& earlier, const Value& difference, Unchanged unchanged)
{
    return Rebuilder(unchanged).record(earlier, difference, 0);
}

// An empty optional means that the difference goes by position. A null inside the optional is a
// result: the later list is missing.
std::optional<Value> detail::wholeListOf(const Value& difference)
{
    if (hasStatus(difference, LIST_ABSENT))
        return Value::null();
    if (hasStatus(difference, LIST_EMPTIED))
        return List();
    if (hasStatus(difference, REPLACED))
        return difference[REPLACEMENT];
    return std::nullopt;
}

Value detail::removedItem()
{
    return statusRecord(ELEMENT_REMOVED);
}

bool detail::removesItem(const Value& change)
{
    return hasStatus(change, ELEMENT_REMOVED);
}

// The pointers lead into the difference, which must outlive the result.
std::vector<std::pair<std::size_t, const Value*>> detail::changesInOrder(const Record& difference,
                                                                         std::size_t earlierSize)
{
    std::vector<std::pair<std::size_t, const Value*>> changes;
    changes.reserve(difference.size());
    for (const auto& [key, value] : difference) {
        // Each entry can add at most one item, so 3 earlier items and 2 entries allow positions 0
        // to 4. Anything beyond is dropped before it can stretch the list.
        if (const auto index = positionOf(key); index && *index < earlierSize + difference.size())
            changes.emplace_back(*index, &value);
    }
    std::ranges::sort(changes, {}, &std::pair<std::size_t, const Value*>::first);
    return changes;
}

std::optional<Value> detail::itemChange(const Value& earlier, const Value& later)
{
    return changeOf(earlier, later, false, 0);
}

Value detail::rebuildItem(const Value& earlier, const Value* change, Unchanged unchanged)
{
    // Depth 1 is what `list` gives the items of an outermost list, so a single item meets the same
    // nesting limit as in a full rebuild.
    return Rebuilder(unchanged).entry(earlier, change, 1);
}

Value ListDifferenceWriter::absent()
{
    return statusRecord(LIST_ABSENT);
}

Value ListDifferenceWriter::emptied(std::size_t earlierSize)
{
    // A list that was empty before has not changed.
    return earlierSize == 0 ? Value::null() : statusRecord(LIST_EMPTIED);
}

void ListDifferenceWriter::change(std::size_t position, const Value& earlier, const Value& later)
{
    // An unchanged item leaves no entry, so that `written` can give null when nothing was
    // recorded.
    if (std::optional<Value> stored = detail::itemChange(earlier, later))
        changes_.set(detail::positionKey(position), *std::move(stored));
}

Value ListDifferenceWriter::written() const
{
    return orNull(changes_);
}

} // namespace velmora::diffEncoding
