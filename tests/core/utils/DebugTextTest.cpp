/*
 * Checks the text that the debugging helpers write for records, lists, drawables and elapsed
 * times. Much of it concerns where a dump stops: at a depth limit, or at an object it has already
 * written, which also ends structures that contain themselves. The drawables used for this refer
 * to each other through a reflected property, so the dump can follow them from one to the next.
 * Expected strings include tabs and line breaks exactly, so layout changes break these tests.
 */
#include "core/display/Sprite1.h"
#include "core/older/util/DumpText.h"
#include "core/older/util/kyObject.h"
#include "core/older/util/kyTracer.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/DebugTime.h"
#include "core/utils/ObjectUtil.h"
#include "core/utils/RectangleUtil.h"
#include "platform/time/Scheduler.h"
#include "tests/support/Literal.h"
#include "tests/support/Logs.h"

#include <gmock/gmock.h>

namespace velmora {

/// A drawable that names another among its properties.
class Partnered : public Sprite1 {
    REFLECTED(Partnered, Sprite1)

public:
    const PropertyNames& instanceProperties() const override;

    // Weak, so drawables that point at each other in a ring do not keep one another alive.
    Weak<Sprite1> partner;
};

// Uses the same property name as the field description below, which ties that name to the member.
INSTANCE_PROPERTIES(Partnered, "partner")

DESCRIBE(Partnered)
{
    info.field("partner", &Partnered::partner);
}

namespace {

using older::kyObject;
using older::kyTracer;
using testing::HasSubstr;

TEST(Dump, WritesIndentedLiterals)
{
    EXPECT_EQ(kyObject::toString({{"a", 1}, {"b", List{"q\"\\", nullptr}}, {"c", Record()}}),
              "\n{\n\ta: 1,\n\tb: [\n\t\t/*0*/\"q\\\"\\\",\n\t\t/*1*/null\n\t],\n\tc: {\n\t}\n}");
    // The limit counts the outer record as the first level, so the contents of the second are
    // replaced by the notice.
    EXPECT_EQ(kyTracer::lev({{"a", {{"b", 1}}}}, 2),
              "\n{\n\ta: {\n\t\t/*!!!-The maximum limit of 2 levels to trace has been reached-!!!*/\n\t}\n}");
    List deepest;
    // Builds 300 levels of nesting, well past the limit of 255, so the notice must appear at 255
    // tabs and no line may be indented further.
    for (int level = 0; level < 300; ++level)
        deepest = List{deepest};
    const std::string deep = kyTracer::toString(deepest);
    EXPECT_THAT(deep, HasSubstr("\n" + std::string(255, '\t') +
                                "/*!!!-The maximum limit of 255 levels to trace has been reached-!!!*/"));
    EXPECT_THAT(deep, testing::Not(HasSubstr(std::string(256, '\t'))));
    // Text in place of a number sets no limit of its own, so the output equals the default dump.
    EXPECT_EQ(kyTracer::lev(deepest, "a title"), deep);
    EXPECT_EQ(kyObject::toString(deepest, true, true), deep);
    // The second use is reported as recursion although nothing here is circular: an object stays
    // marked as traced after its own dump has ended.
    const Value shared = Record{{"k", 1}};
    EXPECT_EQ(kyObject::toString({{"a", shared}, {"b", shared}}),
              "\n{\n\ta: {\n\t\tk: 1\n\t},\n\tb: {\n\t\t/*!!!-Recursion - call to already traced object '[object "
              "Object]' !!!*/\n\t}\n}");
    EXPECT_EQ(older::DumpText::format("{1}{0}{1}", {"a", 2}), "2a2");
}

TEST(Dump, WhatHoldsItselfEnds)
{
    List list{1};
    list.push(list);
    EXPECT_THAT(kyObject::toString(list), HasSubstr("/*!!!-Recursion - call to already traced object '1,' !!!*/"));
    EXPECT_THAT(ArrayUtil::ArrayToString(list), HasSubstr("..."));
    // The copy puts null where the list would contain itself.
    EXPECT_EQ(literal(kyObject::copyArray(list)), "[1,null]");
    // The list holds a reference to itself, so it is emptied to break the cycle and let it be
    // freed.
    list.items().clear();

    const auto first = make<Partnered>();
    const auto second = make<Partnered>();
    first->partner = second;
    second->partner = first;
    EXPECT_THAT(first->toString(), HasSubstr("[class Partnered].create({parent, "));
    EXPECT_THAT(first->toString(), HasSubstr("already traced object '[object Partnered]'"));
}

TEST(Dump, DrawablesInARingEachWriteOnce)
{
    const auto plain = make<Sprite1>();
    EXPECT_THAT(plain->toString(), testing::StartsWith("Sprite1.create({parent, \n{\n\tlineStyleArrayInit: {"));
    EXPECT_THAT(plain->toString(), testing::EndsWith("\n}, true)"));

    const auto alone = make<Partnered>();
    alone->partner = alone;
    EXPECT_THAT(alone->toString(), HasSubstr("partner: /*!!!-Recursion - call to already traced object"));

    std::vector<Ref<Partnered>> ring{make<Partnered>(), make<Partnered>(), make<Partnered>()};
    // The remainder links the last drawable back to the first, closing the ring.
    for (std::size_t index = 0; index < ring.size(); ++index)
        ring[index]->partner = ring[(index + 1) % ring.size()];
    for (const Ref<Partnered>& start : ring) {
        const std::string text = start->toString();
        std::size_t calls = 0;
        for (std::size_t at = text.find(".create("); at != std::string::npos; at = text.find(".create(", at + 1))
            ++calls;
        // Three drawables give four calls, one more than the ring has members, whichever one the
        // dump starts from. A higher count would mean that the dump went round again.
        EXPECT_EQ(calls, ring.size() + 1) << text;
        EXPECT_THAT(text, HasSubstr("already traced object '[object Partnered]'"));
    }
}

TEST(Dump, SmallOperations)
{
    EXPECT_TRUE(kyObject::isEmpty(nullptr));
    EXPECT_FALSE(kyObject::isEmpty({{"a", 1}}));
    // Each entry is written as key and value and followed directly by its own children, with no
    // separator.
    EXPECT_EQ(kyObject::deepTrace({{"a", List{5, 6}}}), "[a] -> 5,6[0] -> 5[1] -> 6");
    // The search compares loosely, so the text 25 finds the number at index 1; a null list gives
    // -1.
    EXPECT_EQ(kyObject::arrayIndexOf(List{1, 25}, "25"), 1);
    EXPECT_EQ(kyObject::arrayIndexOf(nullptr, 1), -1);
}

TEST(IndentedText, RecordsAndLists)
{
    // Short keys are padded so that their values line up, and a key longer than the column is
    // followed directly by its value.
    EXPECT_EQ(ObjectUtil::ObjectToString({{"a", 1}, {"aVeryLongKeyName", "t"}}),
              "\n{\n\ta:           1,\n\taVeryLongKeyName:'t'\n}");
    // The name list filters record keys, so a is left out, but it does not filter the list's own
    // indexes.
    EXPECT_EQ(ArrayUtil::ArrayToString(List{1, Record{{"a", 1}, {"b", 2}}}, {"b"}, 0, true),
              "\n[\n\t/* 0:*/\n\t1,\n\t/* 1:*/\n\t{\n\t\tb:           2\n\t}\n]");
    EXPECT_EQ(ArrayUtil::ArrayToString(List()), "[]");
    EXPECT_EQ(ArrayUtil::ArrayToString(nullptr, {}, 1), "\tnull");
    // The right edge is derived: x 1 plus width 3 gives 4.
    EXPECT_EQ(RectangleUtil::RectangleToString({1, 2, 3, 4}, {"right"}, 0, false, false, false), "{ \tright: 4 }");
}

TEST(DebugTime, TracesLapsWithTheWatch)
{
    const auto watched = make<Sprite1>();
    // The object and property named here stay watched in later calls, which do not repeat them.
    DebugTime::recordCurrentTime("start", watched, "x");
    Scheduler::instance().advance(30ms);
    DebugTime::recordCurrentTime("middle");
    Scheduler::instance().advance(12ms);
    watched->setX(5);
    const TraceLog log;
    // The first figure counts from the previous call and the second from the start: 12, and 30 +
    // 12 = 42. The scheduler is advanced by hand, so both are exact.
    EXPECT_EQ(DebugTime::recordCurrentTime("end"), "Time:     12 to 42 at end");
    // The log was opened after the first two calls, so its first line belongs to the last one and
    // shows x as it is now.
    EXPECT_THAT(log.lines.at(0), HasSubstr("at end x: 5"));
}

} // namespace
} // namespace velmora
