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

// Lists kept in pieces, such as long lists whose versions share what they have in common, are changed and written
// by the same rules as whole lists, through the pieces below.

/// What a list difference does to the list as a whole.
enum class ListChange {
    ByPosition, ///< Changes, removes or appends items under position keys: `applyByPosition`.
    Absent,     ///< The list becomes null.
    Emptied,    ///< The list becomes empty.
    Replaced    ///< The list gives way to `replacementOf` the difference.
};
ListChange listChangeOf(const Value& difference);
Value replacementOf(const Value& difference);
Value absentList();
Value emptiedList();
/// Stored under the position of an item that the later list no longer holds.
Value removedItem();
std::string positionKey(std::size_t index);
/// What a list difference stores at a position that both lists hold; nothing when the item did not change.
std::optional<Value> itemChange(const Value& earlier, const Value& later);
/// The later item at a position that both lists hold, from the earlier one and what is stored there, if anything.
Value rebuildItem(const Value& earlier, const Value* change, Unchanged unchanged);

namespace detail {
std::optional<std::size_t> positionOf(std::string_view key);
bool removesItem(const Value& change);
/// The entries of a list difference by position, in order; those that no rebuild could reach are left out.
std::vector<std::pair<std::size_t, const Value*>> changesInOrder(const Record& difference, std::size_t earlierSize);
} // namespace detail

/// Applies a list difference by position to the items of a list, held in any container with `size`, `operator[]`,
/// `set`, `push_back` and `resize`, and gives the positions whose items it set, in ascending order. An item that
/// both lists hold becomes `rebuilt(earlier item, stored change)`; an item removed before the last one kept leaves an
/// unset item in its place; appended items count only from the end of the earlier list, and only without a gap.
template <class Items, class Rebuilt>
std::vector<std::size_t> applyByPosition(Items& items, const Record& difference, Rebuilt rebuilt)
{
    const std::size_t earlierSize = items.size();
    const auto changes = detail::changesInOrder(difference, earlierSize);
    std::vector<std::size_t> removed;
    std::vector<std::size_t> set;
    auto change = changes.begin();
    for (; change != changes.end() && change->first < earlierSize; ++change) {
        const auto [position, stored] = *change;
        if (detail::removesItem(*stored)) {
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

/// Writes what a list difference stores past the positions that both lists hold: a removal for each earlier item
/// that the later list no longer holds, and each later item that the earlier list did not hold, `laterAt(position)`.
template <class LaterAt>
void recordEnds(Record& changes, std::size_t earlierSize, std::size_t laterSize, LaterAt laterAt)
{
    for (std::size_t position = laterSize; position < earlierSize; ++position)
        changes.set(positionKey(position), removedItem());
    for (std::size_t position = earlierSize; position < laterSize; ++position)
        changes.set(positionKey(position), laterAt(position));
}

} // namespace diffEncoding
} // namespace velmora
