/*
 * Checks how the difference between two lists or records is written, and what is rebuilt from the
 * earlier value and that difference. In the two table tests the result of diff goes straight into
 * unDiff, so a row pins both directions at once. The other tests cover changes of kind,
 * differences written by hand, the sharing of unchanged records and lists that hold themselves.
 */
#include "core/utils/ArrayUtil.h"
#include "core/utils/ObjectUtil.h"
#include "platform/object/Class.h"
#include "tests/support/Literal.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Case {
    Value earlier;
    Value later;
    std::string difference;
    // What unDiff gives, which is not `later` where the difference leaves a change out: 0 against
    // false and 7 against "7" count as equal, so the earlier 0 and 7 come back.
    std::string rebuilt;
};

const Value NONE = Value::null();

TEST(DiffEncoding, Lists)
{
    // The number in a key is a place in the list. A shorter list marks its end with 'delete': from
    // [5,10,25] to [5,12], place 1 is written as 12 and place 2 is cut off.
    const Case cases[] = {
        {List{Record{{"ID", 0}, {"x", 10}}, Record{{"ID", 1}, {"on", true}}},
         List{Record{{"x", 15}, {"ID", 0}}, Record{{"ID", 1}, {"on", false}}, Record{{"ID", 2}}},
         "{diff_0:{x:15},diff_1:{on:false},diff_2:{ID:2}}", "[{ID:0,x:15},{ID:1,on:false},{ID:2}]"},
        {List{5, 10, 25}, List{5, 12}, "{diff_1:12,diff_2:{ArrayUtilStatus:'delete'}}", "[5,12]"},
        {List{5, 12}, List(), "{ArrayUtilStatus:'empty'}", "[]"},
        {List{5}, NONE, "{ArrayUtilStatus:'null'}", "null"},
        {NONE, List{1, 2}, "{diff_0:1,diff_1:2}", "[1,2]"},
        {NONE, NONE, "null", "[]"},
        {NONE, List(), "null", "[]"},
        {List{1}, List{1, 0, NONE, "", 3}, "{diff_1:0,diff_2:null,diff_3:'',diff_4:3}", "[1,0,null,'',3]"},
        {List{List{1, 2}, List{3}}, List{List(), List{3}}, "{diff_0:{ArrayUtilStatus:'empty'}}", "[[],[3]]"},
        {List{1, 0, NaN, 7, NONE, NaN}, List{1, false, NaN, "7", Value(), "a"}, "null", "[1,0,NaN,7,null,NaN]"},
        {List{"a", NaN}, List{NaN, NONE}, "{diff_0:NaN,diff_1:null}", "[NaN,null]"},
        {List{0, NONE}, List{List(), List()}, "{diff_1:[]}", "[0,[]]"},
        {List{List{1}, Record{{"a", 1}}}, List{NONE, NONE}, "null", "[[1],{a:1}]"},
        {List{Point{1, 2}, make<Object>()}, List{Point{3, 4}, make<Object>()}, "null", "[(x=1, y=2),{}]"},
    };
    for (const auto& [earlier, later, difference, rebuilt] : cases) {
        SCOPED_TRACE(literal(earlier) + " to " + literal(later));
        const Value found = ArrayUtil::diff(earlier, later);
        EXPECT_EQ(literal(found), difference);
        EXPECT_EQ(literal(ArrayUtil::unDiff(earlier, found)), rebuilt);
    }
}

TEST(DiffEncoding, Records)
{
    // Fields are looked up by the earlier record's names, so the added `e` is neither written nor
    // rebuilt. Two values that are not records give null and rebuild as {}, but two lists are
    // compared as lists.
    const Case cases[] = {
        {Record{{"b", NaN}, {"c", List{1}}, {"d", true}}, Record{{"b", NaN}, {"c", List{1, 4}}, {"d", false}, {"e", 7}},
         "{c:{diff_1:4},d:false}", "{b:NaN,c:[1,4],d:false}"},
        {Record{{"a", 1}, {"n", NONE}, {"l", List{1}}}, Record(), "{a:undefined}", "{a:undefined,n:null,l:[1]}"},
        {Record{{"c", classOf<Object>()}}, Record{{"c", ""}}, "null", "{c:{}}"},
        {Record{{"a", 1}}, NONE, "null", "{a:1}"},
        {NONE, Record{{"a", 1}}, "null", "{}"},
        {1, 2, "null", "{}"},
        {List{1}, List{2}, "{diff_0:2}", "[2]"},
    };
    for (const auto& [earlier, later, difference, rebuilt] : cases) {
        SCOPED_TRACE(literal(earlier) + " to " + literal(later));
        const Value found = ObjectUtil::diff(earlier, later);
        EXPECT_EQ(literal(found), difference);
        EXPECT_EQ(literal(ObjectUtil::unDiff(earlier, found)), rebuilt);
    }
}

TEST(DiffEncoding, AChangeOfKindIsRebuilt)
{
    const List earlier{List{1}, Record{{"a", 1}}, List{2}};
    const List later{Record{{"a", 1}}, 5, "x"};
    // Compared with `later` itself: a list turned record, a record turned number and a list turned
    // text must come back in full.
    EXPECT_EQ(literal(ArrayUtil::unDiff(earlier, ArrayUtil::diff(earlier, later))), literal(later));
}

TEST(DiffEncoding, ReadsDifferencesThatItWouldNotWrite)
{
    // A 'delete' before the last place leaves undefined there and does not shift the 2 behind it.
    // The last four entries change nothing in the result.
    const Record difference{{"diff_0", {{"x", 5}, {"y", 6}}},
                            {"diff_1", {{"ArrayUtilStatus", "delete"}}},
                            {"diff_02", 9},
                            {"diff_4", 9},
                            {"diff_99999999999", 9},
                            {"ArrayUtilStatus", "other"}};
    EXPECT_EQ(literal(ArrayUtil::unDiff(List{Point{1, 2}, 1, 2}, difference)), "[(x=5, y=6),undefined,2]");
    EXPECT_EQ(literal(ArrayUtil::unDiff(List{1, 2}, "")), "[1,2]");
}

TEST(DiffEncoding, UnchangedRecordsAreCopiedUnlessSharingIsAskedFor)
{
    const List earlier{Record{{"x", 1}}, Record{{"x", 2}}};
    const Record difference{{"diff_1", {{"x", 3}}}};
    // Equal contents are not enough for == here: place 0 has no difference, yet its rebuilt record
    // is another one.
    EXPECT_FALSE(ArrayUtil::unDiff(earlier, difference).list()[0] == earlier[0]);

    const List shared = ArrayUtil::unDiff(earlier, difference, Unchanged::Shared).list();
    EXPECT_TRUE(shared[0] == earlier[0]);
    EXPECT_EQ(literal(shared), "[{x:1},{x:3}]");
    // Even with sharing, the changed record is rebuilt apart, so the earlier list keeps its 2.
    EXPECT_EQ(literal(earlier), "[{x:1},{x:2}]");
}

TEST(DiffEncoding, EndlessNestingEnds)
{
    List first;
    List second;
    first.push(first);
    second.push(second);
    // No difference is found between the two self-holding lists, though compare below does not
    // call them equal.
    EXPECT_TRUE(ArrayUtil::diff(first, second).isNull());
    EXPECT_EQ(ArrayUtil::unDiff(first, NONE).list().size(), 1U);
    EXPECT_EQ(ArrayUtil::copy(first).size(), 1U);
    EXPECT_FALSE(ArrayUtil::compare(first, second));
    // Empties both lists so that neither still holds itself when the test ends.
    first.items().clear();
    second.items().clear();
}

} // namespace
} // namespace velmora
