/*
 * Drives a number stepper on a test stage with simulated clicks, held presses and keystrokes, then
 * checks its value, its shown text and its change events. A shared fixture turns each value-change
 * event into one line holding the old, requested and resulting numbers, so a test can check the
 * order of changes as well as the clamping. Calls that raise no event leave no line, and several
 * tests rely on that when they compare the recorded list.
 */
#include "core/ui/values/NumberStepper1.h"

#include "core/events/NumberStepperEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "platform/events/KeyCode.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class NumberStepper1Test : public StageTest {
protected:
    NumberStepper1Test()
    {
        // Member initialisers run before the constructor body, so the stepper already exists here.
        stepper->addEventListener(
            NumberStepperEvent::NUMBER_STEPPER_VALUE_CHANGE, stepper, [this](NumberStepperEvent& event) {
                changes.push_back(numberText(event.oldValue) + " asked " + numberText(event.requestedValue) + " got " +
                                  numberText(event.newValue));
            });
    }

    // Select-all and backspace empty the field first, so the text replaces the number instead of
    // joining it. Text without a trailing newline needs something else to commit it, such as the
    // click at 500, 500 after 70.
    void typeOver(std::string_view text)
    {
        advance(50);
        click(stepper->textField());
        key(KeyCode::A, {.ctrl = true});
        key(KeyCode::BACKSPACE);
        type(text);
    }

    Ref<NumberStepper1> stepper = DisplayObject1::create<NumberStepper1>(stage(), {{"x", 100}, {"y", 100}});
    std::vector<std::string> changes;
};

TEST_F(NumberStepper1Test, ShowsTheNumberByItsRules)
{
    struct Case {
        double value;
        int decimals;
        const char* rounding;
        bool zeroes;
        const char* text;
    };
    // Floor works towards zero: -2.55 shows as -2.5, not -2.6. In binary floating point 0.29 * 100
    // falls just below 29 and 0.07 * 100 just above 7, so a plain floor or ceil would show 0.28 or
    // 0.08. An unknown rounding name acts as floor, and -0.4 loses its sign with its fraction.
    const Case cases[] = {
        {3.7, 0, "floor", false, "3"},
        {3.2, 0, "ceil", false, "4"},
        {3.5, 0, "round", false, "4"},
        {3.7, 0, "nonsense", false, "3"},
        {2.5, 2, "floor", false, "2.5"},
        {30, 2, "floor", false, "30"},
        {0, 2, "floor", false, "0"},
        {2.5, 2, "floor", true, "2.50"},
        {-2.55, 1, "floor", false, "-2.5"},
        {0.29, 2, "floor", false, "0.29"},
        {-0.29, 2, "floor", false, "-0.29"},
        {0.07, 2, "ceil", false, "0.07"},
        {-0.4, 0, "floor", false, "0"},
        {100, 0, "floor", false, "100"},
        {1234567.13, 2, "floor", false, "1234567.13"},
        {1234567.129, 2, "floor", false, "1234567.12"},
        {-1234567.38, 2, "floor", false, "-1234567.38"},
    };
    for (const Case& each : cases) {
        // One stepper serves all the cases, so each sets all four properties and inherits no rule
        // from the one before.
        stepper->assign({{"numDecimals", each.decimals},
                         {"displayRoundingType", each.rounding},
                         {"showTrailingZeroes", each.zeroes},
                         {"value", each.value}});
        EXPECT_EQ(stepper->textField()->text(), each.text);
        // Rounding affects the text alone: 3.7 shown as 3 is still 3.7.
        EXPECT_EQ(stepper->value(), each.value);
    }
}

TEST_F(NumberStepper1Test, BoundsMoveTheValueAndSwitchTheArrows)
{
    stepper->setStepper(1, 100, 50);
    stepper->changeValue(250);
    click(stepper->increaseArrow());
    click(stepper->decreaseArrow());
    EXPECT_TRUE(stepper->increaseArrow()->buttonEnabled());
    stepper->setMaxValue(20);
    stepper->draw();
    // The minimum of 1 lifts the initial 0 and is reported, but the move to the starting 50 is
    // not. The increase click at 100 adds no line, and the last line shows that an event goes out
    // even when the value stays at 20.
    EXPECT_THAT(changes, ElementsAre("0 asked 1 got 1", "50 asked 250 got 100", "100 asked 99 got 99",
                                     "99 asked 20 got 20", "20 asked 20 got 20"));
    EXPECT_THAT(stepper->increaseArrow()->shape()->gradientAlpha(), ElementsAre(0.5, 0.5));
    stepper->setMaxValue(30);
    EXPECT_TRUE(stepper->increaseArrow()->buttonEnabled());
}

TEST_F(NumberStepper1Test, AHeldArrowStepsUntilTheBound)
{
    stepper->setMaxValue(5);
    press(stepper->increaseArrow());
    advance(590);
    EXPECT_EQ(stepper->value(), 3);
    advance(2000);
    EXPECT_EQ(stepper->value(), 5);
    // One event for each step from 1 to 5, and none while the arrow stays held at the bound.
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(NumberStepper1Test, SnappingLandsOnTheNextMultiple)
{
    stepper->assign({{"snapToSteps", true}, {"stepSize", 5}});
    // Snapping follows the direction of the click, not the nearest multiple: 7 goes up to 10 or
    // down to 5, and -7 up to -5 or down to -10. A value already on a multiple moves a whole step.
    for (const auto [from, up, down] : {std::array{7, 10, 5}, std::array{-7, -5, -10}, std::array{5, 10, 0}}) {
        stepper->setValue(from);
        click(stepper->increaseArrow());
        EXPECT_EQ(stepper->value(), up);
        stepper->setValue(from);
        click(stepper->decreaseArrow());
        EXPECT_EQ(stepper->value(), down);
    }
    // The first line starts from 7, so setValue itself sent no event.
    EXPECT_EQ(changes.front(), "7 asked 10 got 10");
}

TEST_F(NumberStepper1Test, TypedTextIsRestrictedAndCommitted)
{
    stepper->setStepper(0, 50, 5);
    // With a minimum of 0 and no decimals, the minus, the point and the letter are refused, which
    // leaves 12.
    typeOver("-1.2a\n");
    typeOver("12\n");
    // Committing an empty field restores the old number and reports nothing.
    typeOver("\n");
    EXPECT_EQ(stepper->textField()->text(), "12");
    typeOver("70");
    click({500, 500});
    stepper->assign({{"minValue", -9}, {"numDecimals", 1}});
    // A negative minimum and one decimal now admit the minus and the point; the second point and
    // what follows it do not count.
    typeOver("-2.5.1\n");
    EXPECT_THAT(changes,
                ElementsAre("5 asked 12 got 12", "12 asked 12 got 12", "12 asked 70 got 50", "50 asked -2.5 got -2.5"));
}

TEST_F(NumberStepper1Test, HitCirclesWidenTheArrowsAndTheNumberStaysUpright)
{
    EXPECT_EQ(stepper->increaseArrow()->drawWidth(), 16);
    // This point misses the arrow at first; the same click counts only once the hit circle is
    // added.
    click({187, 122});
    EXPECT_EQ(stepper->value(), 0);
    stepper->addExtraHitCircles(20);
    click({187, 122});
    EXPECT_EQ(stepper->value(), 1);

    stepper->setRotation(90);
    stepper->counterRotateMyTextField();
    EXPECT_EQ(stepper->textField()->rotation(), -90);
    // Turning the field back must also keep it centred, so its middle is measured in the stepper's
    // own coordinates.
    EXPECT_LT(Point::distance(stepper->textField()->getBounds(stepper).centre(), {50, 10}), 0.5);
}

} // namespace
} // namespace velmora
