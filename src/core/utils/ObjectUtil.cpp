/*
 * Copies, filters and converts records, and hands the differences between them to `diffEncoding`.
 * The conversions treat keys as numeric indexes: `convertToArray` turns them into list places, and
 * the XML pair adds and removes a prefix around them.
 */
#include "core/utils/ObjectUtil.h"

#include "core/utils/ArrayUtil.h"
#include "core/utils/OpenBag.h"
#include "platform/object/Trace.h"

namespace velmora {
namespace {

// An XML name cannot begin with a digit, so a bare index could not serve as one.
constexpr std::string_view ENCODED_PREFIX = "__encode";
constexpr std::uint32_t LARGEST_INDEX = 1'000'000;

Record deepCopy(const Record& record, int depth)
{
    Record result = record.copy();
    // Ends the descent, also for a record that holds itself; the levels below stay as `copy` gave
    // them.
    if (depth >= diffEncoding::DEEPEST_NESTING)
        return result;
    for (const auto& [key, value] : record) {
        if (value.isList())
            result.set(key, ArrayUtil::copy(value.list()));
        else if (!value.isPrimitive())
            result.set(key, deepCopy(value.record(), depth + 1));
    }
    return result;
}

std::uint32_t indexOf(std::string_view key)
{
    return toUint(parseNumber(key));
}

} // namespace

Record ObjectUtil::copy(const Record& record)
{
    return deepCopy(record, 0);
}

Record ObjectUtil::pick(const Record& record, const std::vector<std::string>& names)
{
    // No names means no filter, so the record comes back whole. Otherwise the result follows the
    // order of the names and leaves out those that the record lacks.
    if (names.empty())
        return record;
    Record result;
    result.reserve(names.size());
    for (const std::string& name : names) {
        if (const Value* value = record.find(name))
            result.set(name, *value);
    }
    return result;
}

Record ObjectUtil::ownEntries(const Value& value)
{
    if (const Ref<OpenBag> bag = value.object<OpenBag>())
        return bag->toBag();
    Record entries = value.record();
    const List list = value.list();
    // A list's entries go under their indexes as keys, "0", "1" and so on, so that callers can
    // treat a list like a record.
    for (std::size_t i = 0; i < list.size(); ++i)
        entries.set(std::to_string(i), list[i]);
    return entries;
}

Value ObjectUtil::diff(const Value& earlier, const Value& later, bool verbose)
{
    return diffEncoding::recordDifference(earlier, later, verbose);
}

Value ObjectUtil::unDiff(const Value& earlier, const Value& difference, Unchanged unchanged)
{
    return diffEncoding::rebuildRecord(earlier, difference, unchanged);
}

List ObjectUtil::convertToArray(const Record& record)
{
    List result;
    for (const auto& [key, value] : record) {
        // The key decides the place, not the order in the record: the key "2" fills index 2 even
        // if it comes first. The limit keeps one huge key from asking for a huge list.
        if (const std::uint32_t index = indexOf(key); index <= LARGEST_INDEX)
            result.set(index, value);
        else
            warn("convertToArray dropped the index ", key);
    }
    return result;
}

Record ObjectUtil::encodeDiffForXML(const Record& difference)
{
    Record result;
    // The key "3" becomes "__encode3", which `decodeDiffForXML` turns back into "3".
    for (const auto& [key, value] : difference)
        result.set(std::string(ENCODED_PREFIX) + std::to_string(indexOf(key)), value);
    return result;
}

Record ObjectUtil::decodeDiffForXML(const Record& encoded)
{
    Record result;
    for (const auto& [key, value] : encoded) {
        // A key without the prefix did not come from the encoding, so it is traced and left out.
        if (key.starts_with(ENCODED_PREFIX))
            result.set(std::to_string(indexOf(key.substr(ENCODED_PREFIX.size()))), value);
        else
            trace("decodeDiffForXML met the unexpected key ", key);
    }
    return result;
}

} // namespace velmora
