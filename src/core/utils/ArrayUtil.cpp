/*
 * Copies, compares, combines, rounds and edits lists of loosely typed values, and does arithmetic
 * on plain vectors of numbers. The public methods mostly settle absent input and limits, then pass
 * the work to the recursive helpers above them, to overloads that work on the list's items, or to
 * diffEncoding for differences. Copying and comparing share one nesting limit, so that a list
 * which contains itself cannot make them run on for ever.
 */
#include "core/utils/ArrayUtil.h"

#include "platform/object/Trace.h"

namespace velmora {
namespace {

using diffEncoding::DEEPEST_NESTING;

List deepCopy(std::span<const Value> elements, int depth)
{
    List result;
    result.items().reserve(elements.size());
    for (const Value& element : elements) {
        // Only lists are copied in depth. Records, objects and lists below the limit are passed on
        // as they are.
        const bool nested = element.isList() && depth < DEEPEST_NESTING;
        result.push(nested ? Value(deepCopy(element.list().values(), depth + 1)) : element);
    }
    return result;
}

bool sameFields(const Value& first, const Value& second)
{
    // The first value's fields are looked up in the second by key and compared loosely, without
    // descending further. NaN equals nothing by itself, so a pair of them is accepted separately.
    const Record fields = first.record();
    return std::all_of(fields.begin(), fields.end(), [&second](const Field& field) {
        const Value other = second[field.key];
        return field.value.looselyEquals(other) ||
               (ArrayUtil::isNumberNaN(field.value) && ArrayUtil::isNumberNaN(other));
    });
}

bool deeplyEqual(const Value& first, const Value& second, int depth)
{
    // A primitive can match only another primitive; a list never equals a record or an object.
    if (first.isPrimitive() || second.isPrimitive())
        return first.isPrimitive() && second.isPrimitive() && diffEncoding::samePrimitive(first, second);
    if (first.isList() != second.isList())
        return false;
    if (!first.isList())
        return sameFields(first, second);
    // The same list is equal to itself without a walk through it. Past the nesting limit identity
    // is the only test left, which ends the recursion.
    if (first.strictlyEquals(second) || depth > DEEPEST_NESTING)
        return first.strictlyEquals(second);
    const List a = first.list();
    const List b = second.list();
    // Given both ends of both lists, std::equal also finds lists of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [depth](const Value& x, const Value& y) { return deeplyEqual(x, y, depth + 1); });
}

double rounded(double value, unsigned precision)
{
    // `precision` is a factor, not a number of decimals: 100 turns 1.237 into 124 / 100 = 1.24. It
    // must not be 0, which would give 0 / 0.
    return round(precision * value) / precision;
}

void roundProperty(Value& element, const std::string& name, unsigned precision)
{
    const double value = rounded(element[name].toNumber(), precision);
    if (element.isRecord()) {
        element.record().set(name, value);
    } else if (element.isObject()) {
        element.object()->trySet(name, value);
    } else if (element.isPoint()) {
        // A point is rebuilt and put back whole, with the coordinate that was not named kept. A
        // name other than "x" or "y" leaves it as it was.
        const Point point = element.point();
        element = Point{name == "x" ? value : point.x, name == "y" ? value : point.y};
    }
}

/// Ascending, with NaN last.
bool numericallyBefore(const Value& first, const Value& second)
{
    const double a = first.toNumber();
    const double b = second.toNumber();
    // The sort needs a consistent order, and a plain a < b would make NaN tie with every number.
    // Here NaN comes before nothing, and numbers come before it.
    return !isnan(a) && (isnan(b) || a < b);
}

bool textuallyBefore(const Value& first, const Value& second)
{
    return first.toText() < second.toText();
}

} // namespace

std::size_t ArrayUtil::countUpTo(double lastIndex, std::size_t size)
{
    // With five elements, a last index of 2 gives 3, and 5 or infinity gives all 5. NaN fails both
    // comparisons and also gives the full size. The conversion sees only numbers below the size.
    if (lastIndex < 0)
        return 0;
    return lastIndex < static_cast<double>(size) ? std::size_t{toUint(lastIndex)} + 1 : size;
}

List ArrayUtil::copy(const List& list, double lastIndex)
{
    // The count never exceeds the size, as first() requires.
    return deepCopy(list.values().first(countUpTo(lastIndex, list.size())), 0);
}

List ArrayUtil::combineDistinctly(const Value& first, const Value& second)
{
    // With one side absent the result is still a copy, so adding to it leaves the caller's list
    // alone.
    if (first.isAbsent() || second.isAbsent())
        return copy(first.isAbsent() ? second.list() : first.list());
    // The copies of nested lists are new objects, so each of them is distinct.
    return List(combineDistinctly(copy(first.list()).items(), copy(second.list()).items()));
}

bool ArrayUtil::compare(const Value& first, const Value& second)
{
    return deeplyEqual(first, second, 0);
}

bool ArrayUtil::compareByIndex(const List& first, const List& second, std::string_view property)
{
    return compare(first, second) && compare(createIndexArray(first, property), createIndexArray(second, property));
}

List ArrayUtil::createIndexArray(const List& list, std::string_view property)
{
    std::vector<Value> values;
    for (const Value& element : list)
        values.push_back(element[property]);
    // The first value decides for the whole list: 10 and 9 sort as 9, 10 by number, but "10" comes
    // before "9" as text. An empty list has no first value to ask, hence the check.
    const bool numeric = !values.empty() && !isnan(values.front().toNumber());
    std::stable_sort(values.begin(), values.end(), numeric ? numericallyBefore : textuallyBefore);
    return List(std::move(values));
}

void ArrayUtil::roundValues(List list, unsigned precision, const std::vector<std::string>& properties)
{
    for (Value& element : list.items()) {
        // Without names the elements themselves are rounded as numbers; with names only those
        // properties are.
        if (properties.empty())
            element = rounded(element.toNumber(), precision);
        for (const std::string& name : properties)
            roundProperty(element, name, precision);
    }
}

void ArrayUtil::roundValues(std::vector<double>& values, unsigned precision)
{
    for (double& value : values)
        value = rounded(value, precision);
}

void ArrayUtil::roundValues(std::vector<Point>& points, unsigned precision)
{
    for (Point& point : points)
        point = {rounded(point.x, precision), rounded(point.y, precision)};
}

Value ArrayUtil::diff(const Value& earlier, const Value& later, bool verbose)
{
    return diffEncoding::listDifference(earlier, later, verbose);
}

Value ArrayUtil::unDiff(const Value& earlier, const Value& difference, Unchanged unchanged)
{
    return diffEncoding::rebuildList(earlier, difference, unchanged);
}

bool ArrayUtil::spliceElement(std::optional<List> list, const Value& element)
{
    // A missing list gives false before it is ever dereferenced.
    return list && spliceElement(list->items(), element);
}

bool ArrayUtil::safePush(std::optional<List> list, const Value& element)
{
    // Unlike in spliceElement, a missing list also causes a warning; the result is again false.
    if (!list)
        warn("safePush was given no list");
    return list && safePush(list->items(), element);
}

bool ArrayUtil::safePushMultiples(std::optional<List> list, const List& additions)
{
    if (!list)
        warn("safePushMultiples was given no list");
    return list && safePushMultiples(list->items(), List(additions).items());
}

std::optional<std::vector<double>> ArrayUtil::add(std::vector<double> first, const std::vector<double>& second)
{
    // Vectors of different lengths have no sum, and the transform below would read past the end of
    // a shorter second one.
    if (first.size() != second.size())
        return std::nullopt;
    std::transform(first.begin(), first.end(), second.begin(), first.begin(), std::plus());
    return first;
}

std::optional<std::vector<double>> ArrayUtil::subtract(std::vector<double> first, const std::vector<double>& second)
{
    // Adds the negated second vector, so {5, 3} less {2, 4} is {3, -1}, and unequal lengths give
    // no result here either.
    return add(std::move(first), scalarMultiply(-1, second));
}

std::vector<double> ArrayUtil::scalarMultiply(double factor, std::vector<double> values)
{
    for (double& value : values)
        value *= factor;
    return values;
}

} // namespace velmora
