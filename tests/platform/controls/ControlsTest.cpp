/*
 * Drives a slider and a check box with simulated pointer and key input, and checks their values,
 * events and pixels. The slider fixture writes down each event with its value, so a test can tell
 * a drag from a plain change and see the order.
 */
#include "platform/controls/CheckBox.h"
#include "platform/controls/Slider.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using Log = std::vector<std::string>;

class SliderTest : public StageTest {
protected:
    SliderTest()
    {
        // A length of 200 for a range of 100 makes two pixels one step, and puts the thumb at x
        // 200.
        slider->assign({{"x", 100}, {"y", 100}, {"length", 200}, {"maximum", 100}, {"value", 50}});
        using S = SliderEvent;
        for (const auto type : {S::THUMB_PRESS, S::THUMB_DRAG, S::THUMB_RELEASE, S::CHANGE})
            slider->addEventListener(type, stage(),
                                     [this](S& e) { log.push_back(e.type() + " " + numberText(e.value)); });
    }

    Ref<Slider> slider = add<Slider>();
    Log log;
};

TEST_F(SliderTest, TheThumbFollowsInWholeStepsAndIsReleasedAnywhere)
{
    press({202, 102});
    // Less than half a step, so no event follows.
    move({202.4, 102});
    // The press was 2 pixels off the middle of the thumb, so 223 counts as 221: 121 pixels along
    // are 60.5 steps, rounded to 61. The height of the pointer doesn't matter.
    move({223, 300});
    release({5000, 300});
    move({150, 100});
    EXPECT_EQ(log, (Log{"thumbPress 50", "thumbDrag 61", "thumbDrag 100", "thumbRelease 100", "change 100"}));
}

TEST_F(SliderTest, AVerticalSliderHasItsMaximumOnTopAndReachesAFractionalOne)
{
    slider->setDirection(SliderDirection::vertical);
    slider->assign({{"minimum", -1}, {"maximum", 20.5}});
    // The value was 50 and is pulled down to the new maximum.
    EXPECT_EQ(slider->value(), 20.5);
    drag(slider->thumb(), {92, 500});
    EXPECT_EQ(slider->value(), -1);
    drag(slider->thumb(), {92, 0});
    // Whole steps from -1 would miss 20.5, so the end has to be reachable in its own right.
    EXPECT_EQ(slider->value(), 20.5);
}

TEST_F(SliderTest, TrackAndKeysChangeItWithoutADrag)
{
    click({120, 100});
    key(KeyCode::RIGHT);
    // Takes away the keys only: the click still gives 90, and the key after it changes nothing.
    slider->setFocusEnabled(false);
    click({280, 100});
    key(KeyCode::RIGHT);
    slider->setEnabled(false);
    click({120, 100});
    drag(slider->thumb(), {100, 100});
    EXPECT_EQ(log, (Log{"change 10", "change 11", "change 90"}));
}

using CheckBoxTest = StageTest;

TEST_F(CheckBoxTest, AClickTicksItAndItsHeightScalesNothing)
{
    const auto box = add<CheckBox>();
    int changes = 0;
    box->addEventListener(Event::CHANGE, stage(), [&] { ++changes; });
    box->setHeight(40);
    EXPECT_EQ(box->height(), 40);
    EXPECT_EQ(box->scaleY(), 1);
    const Point onTick{11, 23};
    // The spot is white until the tick covers it.
    EXPECT_EQ(pixel(onTick), 0xFFFFFFU);

    click(box);
    EXPECT_TRUE(box->selected());
    EXPECT_LT(pixel(onTick), 0x404040U);
    box->setSelected(false);
    // Only the click counts, a selection set by code sends no event.
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace velmora
