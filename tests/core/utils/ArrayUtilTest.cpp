/*
 * Pins down the rules of the list and record helpers: how deep a copy goes, what counts as a
 * duplicate, and how comparing, rounding and sorting treat mixed values. Most results are compared
 * as literal text, which shows the difference between 1 and '1'. Lists and records are handles to
 * shared contents, so identity and equal content are separate questions throughout.
 */
#include "core/utils/ArrayUtil.h"
#include "core/utils/ObjectUtil.h"
#include "tests/support/Literal.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ArrayUtil, CopyIsDeepForListsOnlyAndStopsAtTheLastIndex)
{
    const List original{List{1}, Record{{"a", 1}}, 3};
    const List copy = ArrayUtil::copy(original);
    // Lists compare by identity here, so the nested list was cloned while the record is still the
    // same one.
    EXPECT_FALSE(copy[0] == original[0]);
    EXPECT_TRUE(copy[1] == original[1]);
    // The second argument is the last index to copy, inclusive: 1 gives two elements, 9 stops at
    // the end and -1 gives none.
    EXPECT_EQ(literal(ArrayUtil::copy(original, 1)), "[[1],{a:1}]");
    EXPECT_EQ(ArrayUtil::copy(original, 9).size(), 3U);
    EXPECT_TRUE(ArrayUtil::copy(original, -1).empty());
    EXPECT_EQ(ArrayUtil::copy(std::vector{1, 2, 3}, 0), std::vector{1});
}

TEST(ArrayUtil, DynamicListsStayDistinctByStrictIdentity)
{
    const List nested{7};
    // The number 1 and the text '1' both stay, while repeats of 1 within either input are removed.
    // The nested list appears twice although both inputs hold the same one.
    EXPECT_EQ(literal(ArrayUtil::combineDistinctly(List{1, nested, 1}, List{"1", nested, 1})), "[1,[7],'1',[7]]");
    // With null as the first list, the second keeps its duplicates.
    EXPECT_EQ(literal(ArrayUtil::combineDistinctly(nullptr, List{1, 1})), "[1,1]");

    List list;
    EXPECT_TRUE(ArrayUtil::safePush(list, 1));
    EXPECT_FALSE(ArrayUtil::safePush(list, 1));
    // Null and the repeats are skipped, leaving 1, '1' and 2. The result is true although only
    // some elements were added.
    EXPECT_TRUE(ArrayUtil::safePushMultiples(list, List{"1", nullptr, 1, 2, 2}));
    EXPECT_TRUE(ArrayUtil::spliceElement(list, 1));
    EXPECT_EQ(literal(list), "['1',2]");
    EXPECT_FALSE(ArrayUtil::safePush(std::nullopt, 1));
}

TEST(ArrayUtil, TypedListsKeepTheirOrder)
{
    const auto a = make<Object>();
    const auto b = make<Object>();
    const auto c = make<Object>();
    EXPECT_TRUE(ArrayUtil::combineDistinctly(std::vector{a, b, a}, std::vector{b, c}) == (std::vector{a, b, c}));

    std::vector<Weak<Object>> items{c};
    // Null, the present c and the second b are skipped, so the order becomes c, b, a.
    EXPECT_TRUE(ArrayUtil::safePushMultiples(items, std::vector<Ref<Object>>{b, nullptr, c, a, b}));
    // Passing the list to itself adds nothing and so returns false.
    EXPECT_FALSE(ArrayUtil::safePushMultiples(items, items));
    EXPECT_TRUE(ArrayUtil::spliceElement(items, b));
    EXPECT_FALSE(ArrayUtil::spliceElement(items, b));
    EXPECT_FALSE(ArrayUtil::safePush(items, a));
    EXPECT_TRUE(items == (std::vector<Weak<Object>>{c, a}));
}

TEST(ArrayUtil, Compare)
{
    const Record narrow{{"a", NaN}};
    const Record wide{{"a", NaN}, {"b", 1}};
    // Elements compare loosely, so 1 matches '1', NaN matches NaN and nested lists match by
    // content. Points match whatever their coordinates. Records are checked by the first one's
    // keys alone, so swapping the arguments can change the answer, and separate lists inside
    // records do not match even when both are empty.
    const std::tuple<Value, Value, bool> cases[] = {
        {nullptr, Value(), true},
        {nullptr, List(), false},
        {List{1, NaN, List{2}}, List{"1", NaN, List{2}}, true},
        {List{1, List{2}}, List{1, List{3}}, false},
        {List{1}, List{1, 2}, false},
        {List{0, 0}, List{0, List()}, false},
        {List{Point{1, 2}}, List{Point{3, 4}}, true},
        {List{narrow}, List{wide}, true},
        {List{wide}, List{narrow}, false},
        {List{Record{{"l", List()}}}, List{Record{{"l", List()}}}, false},
    };
    for (const auto& [first, second, equal] : cases)
        EXPECT_EQ(ArrayUtil::compare(first, second), equal) << literal(first) << " and " << literal(second);
}

TEST(ArrayUtil, RoundsHalvesUpward)
{
    std::vector values{1.02, 1.03, 1.125, -1.125};
    ArrayUtil::roundValues(values);
    // The results lie on steps of 0.05 and halves go up, also below zero: 1.125 is 22.5 steps and
    // becomes 23, or 1.15, while -1.125 becomes -22 steps, or -1.1.
    EXPECT_EQ(values, (std::vector{1.0, 1.05, 1.15, -1.1}));

    const List places{Record{{"x", 1.26}, {"y", 1.26}}, Point{1.26, 1.26}};
    // A factor of 10 keeps one decimal: 12.6 becomes 13, or 1.3. Only the named x changes, in
    // place, in the record and the point alike.
    ArrayUtil::roundValues(places, 10, {"x"});
    EXPECT_EQ(literal(places), "[{x:1.3,y:1.26},(x=1.3, y=1.26)]");
}

TEST(ArrayUtil, IndexArraysSortAsTheFirstValueSuggests)
{
    const auto sorted = [](const Value& first) {
        return literal(ArrayUtil::createIndexArray({Record{{"k", first}}, Record{{"k", 9}}, Record{{"k", 10}}}, "k"));
    };
    // A numeric first value, even as text, sorts by number; otherwise text order puts 10 before 9.
    EXPECT_EQ(sorted("20"), "[9,10,'20']");
    EXPECT_EQ(sorted("a"), "[10,9,'a']");
}

TEST(ObjectUtil, CopyEmptiesPointsAndSharesNoContainer)
{
    const Record original{{"r", {{"l", List{1}}}}, {"p", Point{1, 2}}, {"t", "x"}};
    const Record copy = ObjectUtil::copy(original);
    // Changing the original after the copy shows that the inner record and list were both cloned.
    original["r"]["l"].list().push(2);
    EXPECT_EQ(literal(copy), "{r:{l:[1]},p:{},t:'x'}");
}

TEST(ObjectUtil, IndexKeys)
{
    const Record record{{"2", "b"}, {"name", "a"}};
    // The key 2 sets the position, the named entry takes slot 0, slot 1 stays undefined, and the
    // entry under -1 is left out.
    EXPECT_EQ(literal(ObjectUtil::convertToArray(record.with({{"-1", 0}}))), "['a',undefined,'b']");
    const Record encoded = ObjectUtil::encodeDiffForXML(record);
    EXPECT_EQ(literal(encoded), "{__encode2:'b',__encode0:'a'}");
    // Decoding does not bring back the key name, only its index 0, and it drops keys without the
    // prefix.
    EXPECT_EQ(literal(ObjectUtil::decodeDiffForXML(encoded.with({{"other", 1}}))), "{2:'b',0:'a'}");
}

} // namespace
} // namespace velmora
