#pragma once

#include "platform/object/Value.h"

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

// The pieces of a list difference, for those who keep long lists in pieces and change them where they differ.

/// What a list difference does to the list as a whole.
enum class ListChange {
    ByPosition, ///< Changes, removes or appends items under position keys.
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
bool removesItem(const Value& change);
std::string positionKey(std::size_t index);
std::optional<std::size_t> positionOf(std::string_view key);
/// What a list difference stores at a position that both lists hold; nothing when the item did not change.
std::optional<Value> itemChange(const Value& earlier, const Value& later);
/// The later item at a position that both lists hold, from the earlier one and what is stored there, if anything.
Value rebuildItem(const Value& earlier, const Value* change, Unchanged unchanged);

} // namespace diffEncoding
} // namespace velmora
