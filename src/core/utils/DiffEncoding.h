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

} // namespace diffEncoding
} // namespace velmora
