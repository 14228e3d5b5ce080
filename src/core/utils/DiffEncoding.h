#pragma once

#include "platform/object/Value.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora {

/// What a rebuild does with the lists and records that a difference does not mention.
enum class Unchanged {
    Copied, ///< Made afresh, with an empty record in place of every object.
    Shared  ///< Taken over as they are; for long histories whose states nobody changes afterwards.
};

/// The encoding in which documents store successive states; use it through `ArrayUtil` and `ObjectUtil`.
///
/// It is a file format, blind spots included: keys that only the later record has, changed points, and lists or
/// records that become absent inside another are not recorded.
namespace diffEncoding {

/// The operations on dynamic values look no deeper than this, so that no nesting can exhaust the stack.
inline constexpr int DEEPEST_NESTING = 256;

/// Loose equality, with a NaN number equal to whatever converts to NaN.
bool samePrimitive(const Value& earlier, const Value& later);

Value listDifference(const Value& earlier, const Value& later, bool verbose);
Value recordDifference(const Value& earlier, const Value& later, bool verbose);
Value rebuildList(const Value& earlier, const Value& difference, Unchanged unchanged);
Value rebuildRecord(const Value& earlier, const Value& difference, Unchanged unchanged);

namespace detail {
std::string positionKey(std::size_t index);
std::optional<std::size_t> positionOf(std::string_view key);
/// Stored under the position of an item that the later list no longer holds.
Value removedItem();
bool removesItem(const Value& change);
/// The list (null, empty, or whatever stands in its place) that a difference gives whole; nothing for one that
/// changes items by position.
std::optional<Value> wholeListOf(const Value& difference);
/// The entries of a list difference by position, in order; those that no rebuild could reach are left out.
std::vector<std::pair<std::size_t, const Value*>> changesInOrder(const Record& difference, std::size_t earlierSize);
/// What a list difference stores at a position that both lists hold; nothing when the item did not change.
std::optional<Value> itemChange(const Value& earlier, const Value& later);
/// The later item at a position that both lists hold, from the earlier one and what is stored there, if anything.
Value rebuildItem(const Value& earlier, const Value* change, Unchanged unchanged);

/// Changes, removes and appends items by position; see `applyListDifference`.
template <class Items, class Rebuilt>
std::vector<std::size_t> applyByPosition(Items& items, const Record& difference, Rebuilt rebuilt)
{
    const std::size_t earlierSize = items.size();
    const auto changes = changesInOrder(difference, earlierSize);
    std::vector<std::size_t> removed;
    std::vector<std::size_t> set;
    auto change = changes.begin();
    for (; change != changes.end() && change->first < earlierSize; ++change) {
        const auto [position, stored] = *change;
        if (removesItem(*stored)) {
            removed.push_back(position);
            continue;
        }
        items.set(position, rebuilt(items[position], stored));
        set.push_back(position);
    }
    std::size_t kept = earlierSize;
    for (auto last = removed.rbegin(); last != removed.rend() && *last + 1 == kept; ++last)
        --kept;
    std::size_t appended = earlierSize;
    for (; change != changes.end() && change->first == appended; ++change, ++appended) {
        items.push_back(*change->second);
        set.push_back(appended);
    }
    const std::size_t size = appended > earlierSize ? appended : kept;
    items.resize(size);
    for (const std::size_t position : removed) {
        if (position < size) {
            items.set(position, Value());
            set.push_back(position);
        }
    }
    std::ranges::sort(set);
    return set;
}

/// Writes the removals past the later list's end and the items appended past the earlier one's end.
template <class LaterAt>
void recordEnds(Record& changes, std::size_t earlierSize, std::size_t laterSize, LaterAt laterAt)
{
    for (std::size_t position = laterSize; position < earlierSize; ++position)
        changes.set(positionKey(position), removedItem());
    for (std::size_t position = earlierSize; position < laterSize; ++position)
        changes.set(positionKey(position), laterAt(position));
}
} // namespace detail

// Lists kept in pieces, such as long lists whose versions share what they have in common, are changed and written
// by the same rules as whole lists, through the applier and the writer below.

/// What a list difference did to a list: gave it whole, or changed its items by position.
struct AppliedListDifference {
    /// The value that the difference gives in place of the list; the items are then left as they were.
    std::optional<Value> whole;
    /// Otherwise the positions whose items it set, in ascending order.
    std::vector<std::size_t> set;
};

/// Applies a list difference to the items of a list, held in any container with `size`, `operator[]`, `set`,
/// `push_back` and `resize`. An item that both lists hold becomes `rebuilt(earlier item, stored change)`; an item
/// removed before the last one kept leaves an unset item in its place; appended items count only from the end of the
/// earlier list, and only without a gap.
template <class Items, class Rebuilt>
AppliedListDifference applyListDifference(Items& items, const Value& difference, Rebuilt rebuilt)
{
    if (std::optional<Value> whole = detail::wholeListOf(difference))
        return {std::move(whole), {}};
    return {std::nullopt, detail::applyByPosition(items, difference.record(), rebuilt)};
}

/// The same, each item that both lists hold rebuilt as `rebuildList` rebuilds it.
template <class Items>
AppliedListDifference applyListDifference(Items& items, const Value& difference, Unchanged unchanged)
{
    return applyListDifference(items, difference, [unchanged](const Value& earlier, const Value* change) {
        return detail::rebuildItem(earlier, change, unchanged);
    });
}

/// Writes a list difference a position at a time, by the rules of `listDifference`.
class ListDifferenceWriter {
public:
    /// The difference that makes a list absent.
    static Value absent();
    /// The difference that empties a list of `earlierSize` items; none when it was empty already.
    static Value emptied(std::size_t earlierSize);

    /// Notes the item at a position that both lists hold, if it changed.
    void change(std::size_t position, const Value& earlier, const Value& later);
    /// Notes a removal for each earlier item past the later list's end, and each later item past the earlier list's
    /// end, `laterAt(position)`.
    template <class LaterAt>
    void ends(std::size_t earlierSize, std::size_t laterSize, LaterAt laterAt)
    {
        detail::recordEnds(changes_, earlierSize, laterSize, laterAt);
    }
    /// The difference noted; none when nothing changed.
    Value written() const;

private:
    Record changes_;
};

} // namespace diffEncoding
} // namespace velmora
