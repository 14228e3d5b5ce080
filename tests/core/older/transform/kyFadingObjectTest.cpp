/*
 * Drives a panel with a 300 ms fade on a simulated clock and checks its alpha, its hold on the
 * pointer and the number of finished fades. Each test calls show first, and the time advances
 * after it decide which moment of the fade is examined.
 */
#include "core/older/transform/kyFadingObject.h"

#include "platform/events/TweenEvent.h"
#include "tests/support/StageTest.h"

namespace velmora::older {
namespace {

struct FadingObject : StageTest {
    void show(bool startVisible)
    {
        panel = make<kyFadingObject>(300ms, startVisible);
        panel->graphics().beginFill(0);
        panel->graphics().drawRect(0, 0, 10, 10);
        panel->addEventListener(TweenEvent::MOTION_FINISH, panel, [this] { ++fadesEnded; });
        stage()->addChild(panel);
    }
    bool catchesThePointer() { return stage()->pointerTargetAt({5, 5}) == panel; }

    Ref<kyFadingObject> panel;
    int fadesEnded = 0;
};

TEST_F(FadingObject, LeavesTheScreenOnlyWhenItsFadeEnds)
{
    show(true);
    panel->setVisible(false);
    EXPECT_EQ(panel->alpha(), 1);
    advance(200ms);
    // A repeated hide must not restart the fade: 200 ms plus the next 120 ms finish the first one,
    // but would leave a new one 180 ms short.
    panel->setVisible(false);
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(catchesThePointer());

    advance(120ms);
    EXPECT_FALSE(catchesThePointer());
    EXPECT_EQ(fadesEnded, 1);
}

TEST_F(FadingObject, ShowingDuringAFadeOutStartsAFullFadeInFromNothing)
{
    show(true);
    advance(400ms);
    EXPECT_EQ(panel->alpha(), 1);
    panel->setVisible(false);
    advance(100ms);
    EXPECT_LT(panel->alpha(), 1);

    panel->setVisible(true);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->alpha(), 0);
    advance(280ms);
    EXPECT_LT(panel->alpha(), 1) << "the fade in takes its whole time";
    advance(30ms);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(catchesThePointer());
    EXPECT_EQ(fadesEnded, 2);
}

TEST_F(FadingObject, ShowingStartsFromNothing)
{
    show(false);
    advance(400ms);
    EXPECT_FALSE(catchesThePointer());

    panel->setVisible(true);
    EXPECT_EQ(panel->alpha(), 0);
    advance(150ms);
    // Halfway through, a linear fade would stand at 0.5; 0.25 is its square, so the fade in starts
    // slowly.
    EXPECT_NEAR(panel->alpha(), 0.25, 0.06);
    advance(170ms);
    // The fill is black, so the pixel reads 0 once the panel is opaque.
    EXPECT_EQ(pixel({5, 5}), 0u);
}

} // namespace
} // namespace velmora::older
