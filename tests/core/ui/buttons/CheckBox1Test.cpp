/*
 * Drives the check box with pointer clicks and property changes, and reads back its events, check
 * mark and label bounds. The tests cover which clicks count, which changes are reported, a
 * listener that lets go of the box during its own report, and the four label positions.
 */
#include "core/ui/buttons/CheckBox1.h"

#include "core/events/CheckBoxEvent.h"
#include "core/text/TextField1.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using CheckBox1Test = StageTest;

TEST_F(CheckBox1Test, ReportsClicksWithinItsPressCircleButNotAssignments)
{
    const auto box = DisplayObject1::create<CheckBox1>(stage(), {{"x", 100}, {"y", 100}});
    std::vector<bool> heard;
    box->addEventListener(CheckBoxEvent::CHECKMARK_CHANGE, box,
                          [&](CheckBoxEvent& event) { heard.push_back(event.isSelected); });

    // The press circle is centred on (115, 115). A click at x 87 is 28 away and counts, one at 83
    // is 32 away and does not.
    click({115, 115});
    EXPECT_TRUE(box->check()->visible());
    click({87, 115});
    EXPECT_FALSE(box->check()->visible());
    click({83, 115});
    box->setIsSelected(true);
    EXPECT_TRUE(box->check()->visible());

    // With the smaller circle 28 away misses too, and the disabled box ignores even its centre, so
    // heard stays at two entries.
    box->setProps({{"hitAreaPercentToUse", 1.5}});
    click({87, 115});
    box->setEnabled(false);
    click({115, 115});
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(CheckBox1Test, AnOwnerMayDropTheBoxInsideItsReport)
{
    Ref<CheckBox1> box = DisplayObject1::create<CheckBox1>(stage(), {{"x", 100}, {"y", 100}});
    const Weak<CheckBox1> dropped = box;
    int heard = 0;
    // The listener belongs to the stage and captures box by reference, so reset gives up the
    // test's own reference while the event is still being delivered. Two frames later nothing may
    // hold the box any more.
    box->addEventListener(CheckBoxEvent::CHECKMARK_CHANGE, stage(), [&] {
        ++heard;
        box->removeFromParent();
        box.reset();
    });
    click({115, 115});
    click({115, 115});
    advanceFrames(2);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(dropped);
}

TEST_F(CheckBox1Test, PlacesItsOneLabelOnAnySide)
{
    const auto box = DisplayObject1::create<CheckBox1>(stage(), {{"labelText", "Snap"}});
    const auto labelAt = [&](const char* location) {
        box->setProps({{"labelLocation", location}});
        return box->label()->getBounds(box.get());
    };
    // The box is 30 wide and the gap is 6, so a label on the right starts at 30 + 6 = 36 and one
    // on the left ends at -6.
    EXPECT_NEAR(labelAt("right").left(), 36, 0.01);
    EXPECT_NEAR(labelAt("left").right(), -6, 0.01);
    EXPECT_NEAR(labelAt("below").top(), 36, 0.01);
    EXPECT_NEAR(labelAt("above").centre().x, 15, 0.01);
    EXPECT_LT(labelAt("above").bottom(), 0);
    EXPECT_EQ(findAll<TextField1>(box).size(), 1U);
}

} // namespace
} // namespace velmora
