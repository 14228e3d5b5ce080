/*
 * Exercises the object model that the rest of the platform builds on: numbers and loosely typed
 * values, shared records, properties set by name, events and scheduled calls. Knob and BigKnob are
 * small reflected classes made for these tests, and their heard counter shows how often and by
 * which handler they were reached. Faults and warnings are gathered in logs, so a test can check
 * that the work went on after one. Time moves only through Scheduler::advance, which makes the
 * order of calls exact.
 */
#include "platform/time/Timer.h"
#include "tests/support/Logs.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The texts below match the values in order, so the property text "gloss" becomes Finish::Gloss
// and None is the empty text.
enum class Finish { None, Matt, Gloss };
TEXT_ENUM(Finish, "", "matt", "gloss")

struct Turnable {
    virtual ~Turnable() = default;
    virtual int turns() const = 0;
};

struct KnobEvent : Event {
    static constexpr EventType<KnobEvent> TURNED{"turned"};
    using Event::Event;
};

// Has two bases so that the tests can reach it through reflection and through a plain interface
// alike.
class Knob : public EventDispatcher, public Turnable {
    REFLECTED(Knob, EventDispatcher)

public:
    double radius() const { return radius_; }
    virtual void setRadius(double radius) { radius_ = radius; }
    int turns() const override { return heard; }
    void hear() { ++heard; }
    // Adds 10 where hear adds 1, so a single total tells which of the two handlers ran.
    void hearTurn(const KnobEvent&) { heard += 10; }

    int heard = 0;
    Finish finish = Finish::Matt;
    std::vector<Colour> colours;
    // Weak, so a knob does not keep its parent alive and finds the reference empty once the parent
    // is gone.
    Weak<Knob> parent;
    Bag labelInit;

protected:
    // Names the next object that a bubbling event visits, so setting parent is enough to build a
    // chain.
    Ref<EventDispatcher> eventParent() const override { return parent; }

private:
    double radius_ = 50;
};

DESCRIBE(Knob)
{
    info.property("radius", &Knob::radius, &Knob::setRadius);
    // Has no setter, and its getter belongs to the interface and not to Knob.
    info.property("turns", &Turnable::turns);
    info.field("finish", &Knob::finish);
    info.field("colours", &Knob::colours);
    info.field("parent", &Knob::parent);
    info.field("labelInit", &Knob::labelInit);
}

class BigKnob : public Knob {
    REFLECTED(BigKnob, Knob)

public:
    // Reaches the override below, which doubles 1 to 2. A virtual call from Knob's constructor
    // would have reached Knob's own version.
    void construct() override { setRadius(1); }
    void setRadius(double radius) override { Super::setRadius(2 * radius); }
};

// Adds no properties, but BigKnob can be found by name and answers to those of Knob.
DESCRIBE(BigKnob) {}

TEST(Numbers, RoundConvertAndPrint)
{
    // Halves go up, towards positive infinity, where std::round would give -3.
    EXPECT_EQ(round(-2.5), -2);
    // This is the largest double below one half. Adding 0.5 and rounding down would give 1,
    // because the sum itself is rounded.
    EXPECT_EQ(round(0.49999999999999994), 0);
    // Fractions are cut off and whole numbers wrap at 2^32: 4294967297 is 2^32 + 1 and gives 1,
    // while 1e300 is a multiple of 2^32 and gives 0.
    EXPECT_THAT((std::vector{toInt(NaN), toInt(-1.9), toInt(4294967297.0), toInt(1e300)}), ElementsAre(0, -1, 1, 0));
    // NaN must win from either side; a bare comparison would return the number in one of the two
    // orders.
    EXPECT_TRUE(isnan(min(1, NaN)) && isnan(min(NaN, 1)) && isnan(max(1, NaN)) && isnan(max(NaN, 1)));

    const std::pair<double, const char*> texts[] = {{3, "3"},       {-0.1, "-0.1"},   {1e21, "1e+21"},
                                                    {1e-7, "1e-7"}, {1e6, "1000000"}, {-Infinity, "-Infinity"}};
    for (const auto& [number, text] : texts) {
        EXPECT_EQ(numberText(number), text);
        EXPECT_EQ(parseNumber(text), number);
    }
    // The whole text must be a number, so "1x" is not read as 1. The words nan and inf, which
    // strtod accepts, are refused too.
    for (const char* text : {"1x", "nan", "inf", "--1", ".", "0x", "1 2"})
        EXPECT_TRUE(isnan(parseNumber(text))) << text;
    EXPECT_EQ(parseNumber(" 0xFF "), 255);
    // 0.125 and 2.5 are exact in binary, so they are true halves and go up. 1.005 is stored
    // slightly below its decimal value and goes down to 1.00.
    EXPECT_EQ(fixedText(0.125, 2) + " " + fixedText(2.5, 0) + " " + fixedText(1.005, 2), "0.13 3 1.00");
}

TEST(Value, LooseEqualityConvertsAndStrictDoesNot)
{
    // An empty list reads as empty text and so equals 0, and a list of 1 and 2 reads as "1,2".
    // Each pair must match both ways round and still differ under strict comparison.
    const std::pair<Value, Value> alike[] = {
        {7, "7"}, {0, false}, {nullptr, Value()}, {List(), 0}, {List{1, 2}, "1,2"}};
    for (const auto& [a, b] : alike)
        EXPECT_TRUE(a.looselyEquals(b) && b.looselyEquals(a) && a != b) << a.toText();
    // NaN differs even from itself, null equals no number, and two lists are the same only if they
    // are one object, even when both are empty.
    const std::pair<Value, Value> unlike[] = {{NaN, NaN}, {nullptr, 0}, {List(), List()}, {"a", "b"}};
    for (const auto& [a, b] : unlike)
        EXPECT_FALSE(a.looselyEquals(b)) << a.toText();
}

TEST(Record, IsSharedEvenWhenEmptyAndKeepsItsOrderWhenLarge)
{
    const Record original;
    // The copy is taken while the record is still empty, yet every change made through it must
    // show in the original.
    Record same = original;
    // Keys go in from 200 down to 1, so insertion order differs from sorted order. With key200
    // erased, key199 comes first, and setting key7 again replaces its value without adding an
    // entry.
    for (int i = 200; i > 0; --i)
        same.set("key" + std::to_string(i), i);
    same.erase("key200");
    same.set("key7", "seven");

    EXPECT_EQ(original.size(), 199U);
    EXPECT_EQ(original.begin()->key, "key199");
    EXPECT_EQ(original["key7"], Value("seven"));
    // with() returns a changed copy, so the original still has 8 under key8.
    EXPECT_EQ(original.with({{"key8", 0}})["key8"], Value(0));
    EXPECT_EQ(original["key8"], Value(8));
}

TEST(Properties, BagsReachTypedMembersThroughOverrides)
{
    const Ref<Knob> parent = make<Knob>();
    const Ref<Knob> knob = Class::find("BigKnob")->create<Knob>();
    EXPECT_EQ(knob->radius(), 2);

    knob->assign({{"radius", "12"},
                  {"finish", "gloss"},
                  {"colours", List{1, -1}},
                  {"parent", parent},
                  {"labelInit", {{"text", "OK"}}}});
    // The text "12" is converted to a number and goes through BigKnob's setter, which doubles it.
    EXPECT_EQ(knob->get("radius"), Value(24));
    EXPECT_EQ(knob->finish, Finish::Gloss);
    // As an unsigned colour, -1 has all 32 bits set.
    EXPECT_THAT(knob->colours, ElementsAre(1, 0xFFFFFFFF));
    EXPECT_TRUE(knob->parent == parent);
    EXPECT_EQ(knob->labelInit["text"], Value("OK"));
    EXPECT_EQ(Ref<Turnable>(knob)->turns(), knob->get("turns").toInt());
}

TEST(Properties, AnUnsuitableValueWarnsAndAnUnknownNameIsAFault)
{
    TraceLog warnings;
    FaultLog faults;
    const Ref<Knob> knob = make<Knob>();
    // The bad entries come before radius, which must still be set: neither a warning nor a fault
    // ends the assignment.
    knob->assign({{"finish", "furry"}, {"parent", 3}, {"girth", 1}, {"radius", 5}});

    EXPECT_EQ(knob->finish, Finish::Matt);
    EXPECT_EQ(knob->radius(), 5);
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("furry"), HasSubstr("parent")));
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("girth")));
}

TEST(Events, ListenersAreKnownByReceiverAndMemberAndLapseWithTheReceiver)
{
    const Ref<Knob> source = make<Knob>();
    Ref<Knob> receiver = make<Knob>();
    // The second round registers the same receiver and member again, which must not make them be
    // called twice.
    for (int i = 0; i < 2; ++i) {
        source->addEventListener(KnobEvent::TURNED, receiver, &Knob::hear);
        source->addEventListener(KnobEvent::TURNED, receiver, &Knob::hearTurn);
    }
    source->dispatchEvent(make<KnobEvent>(KnobEvent::TURNED));
    // A plain Event with the same type text must reach neither handler, as they expect a
    // KnobEvent. The total is 1 + 10 from the first dispatch, 0 from this one and 1 from the last,
    // which makes 12.
    source->dispatchEvent(make<Event>("turned"));
    source->removeEventListener(KnobEvent::TURNED, receiver, &Knob::hearTurn);
    source->dispatchEvent(make<KnobEvent>(KnobEvent::TURNED));
    EXPECT_EQ(receiver->heard, 12);

    receiver = nullptr;
    EXPECT_FALSE(source->hasEventListener(KnobEvent::TURNED));
}

TEST(Events, StoppingSparesTheSameObjectAndAFaultyHandlerIsAbandonedAlone)
{
    FaultLog faults;
    const Ref<Knob> top = make<Knob>(), middle = make<Knob>(), leaf = make<Knob>();
    leaf->parent = middle;
    middle->parent = top;
    leaf->addEventListener(Event::CHANGE, leaf, [&] {
        // The event still climbs to middle afterwards, so its path was settled before the first
        // handler ran. The listener added next is not called for this event either, which leaves
        // leaf at 0.
        leaf->parent = nullptr;
        leaf->addEventListener(Event::CHANGE, leaf, &Knob::hear);
        // The parent was emptied just above, so this raises the fault. Only this handler is
        // abandoned.
        leaf->parent->hear();
    });
    middle->addEventListener(Event::CHANGE, middle, [&](Event& event) {
        EXPECT_TRUE(event.target() == leaf && event.currentTarget() == middle);
        // Middle's second listener still runs, but top is no longer reached.
        event.stopPropagation();
    });
    middle->addEventListener(Event::CHANGE, middle, &Knob::hear);
    top->addEventListener(Event::CHANGE, top, &Knob::hear);

    leaf->dispatchEvent(make<Event>(Event::CHANGE, true));
    EXPECT_THAT((std::vector{leaf->heard, middle->heard, top->heard}), ElementsAre(0, 1, 0));
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("empty reference")));
}

TEST(Events, AListenerMayPassOnTheEventItHears)
{
    const Ref<Knob> top = make<Knob>(), leaf = make<Knob>(), other = make<Knob>();
    leaf->parent = top;
    other->addEventListener(Event::CHANGE, other, [&](Event& event) {
        EXPECT_TRUE(event.target() == other && event.currentTarget() == other);
        event.stopPropagation();
    });
    // The same event object is dispatched again in the middle of its own dispatch. Afterwards the
    // outer one must find its target restored and must not be stopped by the inner
    // stopPropagation, so both leaf and top hear it.
    leaf->addEventListener(Event::CHANGE, leaf, [&](Event& event) { other->dispatchEvent(Ref<Event>(&event)); });
    leaf->addEventListener(Event::CHANGE, leaf, [&](Event& event) {
        EXPECT_TRUE(event.target() == leaf && event.currentTarget() == leaf);
        leaf->hear();
    });
    top->addEventListener(Event::CHANGE, top, &Knob::hear);

    leaf->dispatchEvent(make<Event>(Event::CHANGE, true));
    EXPECT_THAT((std::vector{leaf->heard, top->heard}), ElementsAre(1, 1));
}

TEST(Time, CallsRunInOrderUnlessCancelledOrLapsed)
{
    std::string order;
    // Calls due at the same moment run in the order they were made. The timer reads 20 here
    // although advance is asked for a whole second, so the clock stops at each call.
    delayedCall(20ms, wholeRun(), [&] { order += "b" + numberText(getTimer()); });
    delayedCall(20ms, wholeRun(), [&] { order += "c"; });
    delayedCall(10ms, wholeRun(), [&] { order += "a"; });
    delayedCall(15ms, wholeRun(), [&] { order += "cancelled"; }).cancel();
    // Nothing else holds this receiver, so it is gone as soon as the statement ends and its call
    // lapses.
    delayedCall(15ms, make<Knob>(), [&] { order += "lapsed"; });
    Scheduler::instance().advance(1s);
    EXPECT_EQ(order, "ab20c");
}

TEST(Time, FramesRunSixtyTimesASecondOnlyWhileSomeoneListens)
{
    const Ref<Knob> knob = make<Knob>();
    addFrameCallback(knob, &Knob::hear);
    addFrameCallback(knob, &Knob::hear);
    // Adding the callback twice still counts once per frame. The extra millisecond leaves room for
    // the sixtieth frame, due at about 1000 ms.
    Scheduler::instance().advance(1001ms);
    EXPECT_EQ(knob->heard, 60);
    removeFrameCallback(knob, &Knob::hear);
    EXPECT_FALSE(Scheduler::instance().nextDue());
}

TEST(Time, StartingARunningTimerLeavesItRunning)
{
    const Ref<Knob> knob = make<Knob>();
    const Ref<Timer> timer = make<Timer>(100ms, 2);
    timer->addEventListener(Timer::TIMER_COMPLETE, knob, &Knob::hear);
    timer->start();
    Scheduler::instance().advance(150ms);
    // Two rounds of 100 ms end at 200 ms. Had this call restarted the timer at 150 ms, it could
    // not complete 50 ms later.
    timer->start();
    Scheduler::instance().advance(50ms);
    EXPECT_EQ(knob->heard, 1);
    EXPECT_FALSE(timer->running());
}

} // namespace
} // namespace velmora
