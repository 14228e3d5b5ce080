/*
 * Checks the clamping rules of a bounded value and the event sequence of a slider drag. The first
 * test records what the value's virtual setter leaves behind, while the slider tests listen for
 * change events that carry a source and a value. The last test drops the slider from inside its
 * own listener, so it guards object lifetime during event delivery.
 */
#include "core/display/icons/SliderThumb1.h"
#include "core/older/events/kyEvent.h"
#include "core/ui/values/BoundedValue1.h"
#include "core/ui/values/Slider1.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using older::SliderSource;
using testing::ElementsAre;

// Records the value after the base class has clamped it, so a change that bypassed the virtual
// setter would be missing from the list.
struct WatchedValue : BoundedValue1 {
    void setValue(double wanted) override
    {
        BoundedValue1::setValue(wanted);
        taken.push_back(value());
    }

    std::vector<double> taken;
};

TEST(BoundedValue1Test, EveryChangeIsClampedAndGoesThroughTheSetter)
{
    const auto number = make<WatchedValue>();
    number->init(0, 10, 15);
    number->incrementValue();
    number->setMaxValue(2);
    number->setStepSize(3);
    number->decrementValue();
    number->setMinValue(5);
    number->setValue(100);
    // In order: 15 is cut to 10, 11 to 10, the new maximum gives 2, and 2 - 3 is raised to 0. A
    // minimum of 5 above the maximum of 2 wins, so even 100 ends at 5. Changing the step size adds
    // no entry.
    EXPECT_THAT(number->taken, ElementsAre(10, 10, 2, 0, 5, 5));

    // NaN passes through the clamp unchanged.
    number->setValue(NaN);
    EXPECT_TRUE(isnan(number->value()));
    number->assign({{"displayRoundingType", "ceil"}});
    EXPECT_EQ(number->displayRoundingType(), RoundingType::Ceil);
    // An unknown name resets the rounding to Floor rather than keeping Ceil.
    number->assign({{"displayRoundingType", "nearest"}});
    EXPECT_EQ(number->displayRoundingType(), RoundingType::Floor);
}

using Slider1Test = StageTest;

TEST_F(Slider1Test, ReportsTheStartEveryChangeAndTheEndOfADrag)
{
    const auto slider = DisplayObject1::create<Slider1>(stage(), {{"x", 100}, {"y", 100}});
    std::vector<std::string> heard;
    slider->addEventListener(older::kyEvent::SLIDER_CHANGE, slider, [&](older::kyEvent& event) {
        heard.push_back(event.parameter()["source"].toText() + " " + event.parameter()["value"].toText());
    });

    press({103, 110});
    // The moves to 50 and 500 leave the value at 0 and at 1, so they report nothing. The drag goes
    // on although y is far below the slider.
    for (const double x : {50, 175, 400, 500})
        move({x, 300});
    release();
    move({175, 110});
    // Setting the value from code moves the thumb but sends no event.
    slider->setValue(-1);
    EXPECT_THAT(heard, ElementsAre("start drag 0", "drag 0.5", "drag 1", "end drag 1"));
    EXPECT_EQ(slider->thumb()->x(), 7.5);
}

TEST_F(Slider1Test, AnOwnerMayDropTheSliderAtAnyMomentOfADrag)
{
    for (const SliderSource moment : {SliderSource::StartDrag, SliderSource::Drag, SliderSource::EndDrag}) {
        Ref<Slider1> slider = DisplayObject1::create<Slider1>(stage(), {{"x", 100}, {"y", 100}});
        const Weak<Slider1> dropped = slider;
        std::vector<std::string> heard;
        slider->addEventListener(older::kyEvent::SLIDER_CHANGE, stage(), [&](older::kyEvent& event) {
            heard.push_back(event.parameter()["source"].toText());
            if (slider && event.parameter()["source"] == Value(moment)) {
                // The listener gives up the test's only strong reference while the event is still
                // being delivered.
                slider->removeFromParent();
                slider.reset();
            }
        });
        drag({110, 110}, {200, 110}, {}, 2);
        advanceFrames(2);
        // The weak reference must be empty by now, so neither the stage nor an unfinished drag may
        // keep the slider alive.
        EXPECT_FALSE(dropped);
        EXPECT_EQ(heard.back(), Value(moment).toText()) << "nothing is heard after the drop";
    }
}

} // namespace
} // namespace velmora
