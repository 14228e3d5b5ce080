#pragma once

#include "core/utils/DiffEncoding.h"
#include "platform/object/Value.h"

namespace velmora {

/// The program's common operations on records.
class ObjectUtil {
public:
    /// A deep copy. Points and objects directly under a key come out as empty records; lists go by `ArrayUtil::copy`.
    static Record copy(const Record& record);

    /// The named entries that the record has, in the order of the names; the record itself when there are no names.
    static Record pick(const Record& record, const std::vector<std::string>& names);
    /// The keys that a value holds by itself: a record's, a list's positions, an open bag's. Others have none.
    static Record ownEntries(const Value& value);

    /// The changed keys of the earlier record, as documents store them; null when there are none.
    static Value diff(const Value& earlier, const Value& later, bool verbose = false);
    /// The later record from the earlier one and their difference; a list when the earlier value is one.
    static Value unDiff(const Value& earlier, const Value& difference, Unchanged unchanged = Unchanged::Copied);

    /// Absent, boolean, number or text.
    static bool isPrimitiveType(const Value& value) { return value.isPrimitive(); }

    /// Each value at the index its key spells (0 when it spells none). An absurd index is dropped with a warning.
    static List convertToArray(const Record& record);
    /// Turns index keys into names that XML allows: "3" becomes "__encode3".
    static Record encodeDiffForXML(const Record& difference);
    static Record decodeDiffForXML(const Record& encoded);

    /// The indented debug text of any value; records show only the named properties when any are given.
    static std::string ObjectToString(const Value& value, const std::vector<std::string>& properties = {},
                                      unsigned depth = 0, bool showIndex = false, bool initialLineFeed = true,
                                      bool lineFeeds = true);
    /// The debug text of one value inside a record.
    static std::string prettify(const Value& value, unsigned depth = 0, bool showIndex = false,
                                bool initialLineFeed = true, bool lineFeeds = true);
};

} // namespace velmora
