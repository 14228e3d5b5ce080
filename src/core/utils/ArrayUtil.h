#pragma once

#include "core/utils/DiffEncoding.h"
#include "platform/object/Value.h"

#include <algorithm>
#include <type_traits>
#include <unordered_set>

namespace velmora {

/// The program's common list operations, for dynamic lists and for typed vectors. Where a `Value` stands for a list,
/// an absent one is a missing list. "Holds" always means strict identity.
class ArrayUtil {
public:
    /// The elements up to `lastIndex` (all when NaN). Nested lists are copied too; anything else is shared.
    static List copy(const List& list, double lastIndex = NaN);
    template <class T>
    static std::vector<T> copy(const std::vector<T>& items, double lastIndex = NaN)
    {
        return {items.begin(), items.begin() + countUpTo(lastIndex, items.size())};
    }

    /// The elements of both lists in order, each once; nested lists are copied every time they occur.
    static List combineDistinctly(const Value& first, const Value& second);
    template <class T>
    static std::vector<T> combineDistinctly(const std::vector<T>& first, const std::vector<T>& second)
    {
        std::vector<T> result;
        std::unordered_set<Key<T>> seen;
        for (const auto* items : {&first, &second}) {
            for (const T& item : *items) {
                if (seen.insert(keyOf(item)).second)
                    result.push_back(item);
            }
        }
        return result;
    }

    /// Deep, loose comparison. Records are compared by the keys of the first, so any two objects count as equal.
    static bool compare(const Value& first, const Value& second);
    static bool compareByIndex(const List& first, const List& second, std::string_view property);
    /// That property of every element, sorted: as numbers when the first converts to one, otherwise as texts.
    static List createIndexArray(const List& list, std::string_view property);

    template <class T = double>
    static std::vector<T> getInitialArray(int size, const T& value = T())
    {
        return std::vector<T>(std::max(size, 0), value);
    }

    /// Rounds every element, or the named properties of every element, to steps of 1 / `precision`.
    static void roundValues(List list, unsigned precision = DEFAULT_PRECISION,
                            const std::vector<std::string>& properties = {});
    static void roundValues(std::vector<double>& values, unsigned precision = DEFAULT_PRECISION);
    static void roundValues(std::vector<Point>& points, unsigned precision = DEFAULT_PRECISION);

    /// What changed from one list to the next, as documents store it; null when nothing did.
    static Value diff(const Value& earlier, const Value& later, bool verbose = false);
    /// The later list (or null) from the earlier one and their difference.
    static Value unDiff(const Value& earlier, const Value& difference, Unchanged unchanged = Unchanged::Copied);

    static bool isNumberNaN(const Value& value) { return value.isNumber() && isnan(value.toNumber()); }

    /// Removes the first occurrence; false when there is none.
    static bool spliceElement(std::optional<List> list, const Value& element);
    template <class T>
    static bool spliceElement(std::vector<T>& items, const std::type_identity_t<T>& element)
    {
        const auto found = std::find(items.begin(), items.end(), element);
        if (found == items.end())
            return false;
        items.erase(found);
        return true;
    }

    /// Appends the element unless the list holds it; true when it did.
    static bool safePush(std::optional<List> list, const Value& element);
    template <class T>
    static bool safePush(std::vector<T>& items, const std::type_identity_t<T>& element)
    {
        const std::size_t size = items.size();
        return safePushIndex(items, element) == size;
    }

    /// The element's index, after appending it if the list lacked it.
    static std::size_t safePushIndex(List list, const Value& element) { return safePushIndex(list.items(), element); }
    template <class T>
    static std::size_t safePushIndex(std::vector<T>& items, const std::type_identity_t<T>& element)
    {
        const std::size_t index = std::find(items.begin(), items.end(), element) - items.begin();
        if (index == items.size())
            items.push_back(element);
        return index;
    }

    /// `safePush` of every addition that is not absent, in one pass; true when any was appended.
    static bool safePushMultiples(std::optional<List> list, const List& additions);
    template <class T, class Addition = T>
    static bool safePushMultiples(std::vector<T>& items, const std::vector<Addition>& additions)
    {
        std::unordered_set<Key<T>> held;
        for (const T& item : items)
            held.insert(keyOf(item));
        const std::size_t size = items.size();
        // By position, since both may be the same vector.
        for (std::size_t i = 0, count = additions.size(); i < count; ++i) {
            const T addition = additions[i];
            if (!isAbsent(addition) && held.insert(keyOf(addition)).second)
                items.push_back(addition);
        }
        return items.size() > size;
    }

    /// Element by element; nothing when the lengths differ.
    static std::optional<std::vector<double>> add(std::vector<double> first, const std::vector<double>& second);
    static std::optional<std::vector<double>> subtract(std::vector<double> first, const std::vector<double>& second);
    static std::vector<double> scalarMultiply(double factor, std::vector<double> values);

    /// The indented debug text of a list; records show only the named properties when any are given.
    static std::string ArrayToString(const Value& list, const std::vector<std::string>& properties = {},
                                     unsigned depth = 0, bool showIndex = false);

private:
    static constexpr unsigned DEFAULT_PRECISION = 20;

    template <class T>
    using Key = std::conditional_t<detail::Handle<T>, Object*, T>;

    template <class T>
    static Key<T> keyOf(const T& item)
    {
        if constexpr (detail::Handle<T>)
            return item.object();
        else
            return item;
    }

    template <class T>
    static bool isAbsent(const T& item)
    {
        if constexpr (std::is_same_v<T, Value>)
            return item.isAbsent();
        else if constexpr (detail::Handle<T> || std::is_pointer_v<T>)
            return !item;
        else
            return false;
    }

    static std::size_t countUpTo(double lastIndex, std::size_t size);
};

} // namespace velmora
