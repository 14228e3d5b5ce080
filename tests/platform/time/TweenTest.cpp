/*
 * Checks the easing curves by themselves, then runs tweens on the test stage's clock and looks at
 * the values, callbacks and events they give. Time passes only when a test advances it, so
 * positions can be checked at an exact frame. Lifetimes count as well: a running tween must keep
 * itself and its targets alive, and let go of them at the end.
 */
#include "platform/time/Tween.h"

#include "platform/display/Sprite.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using TweenTest = StageTest;
using enum TweenProperty;

TEST(EasingTest, CurvesPassThroughTheirKnownPoints)
{
    // Halfway, strongOut has 1 - 0.5^5 = 0.96875 and quadOut 1 - 0.5^2 = 0.75.
    const std::pair<Easing, double> halfways[] = {{Easing::linear, 0.5},
                                                  {Easing::quadIn, 0.25},
                                                  {Easing::quadOut, 0.75},
                                                  {Easing::strongOut, 0.96875},
                                                  {Easing::bounceOut, 0.765625}};
    for (const auto& [easing, halfway] : halfways) {
        EXPECT_DOUBLE_EQ(ease(easing, 0), 0);
        EXPECT_DOUBLE_EQ(ease(easing, 0.5), halfway);
        EXPECT_DOUBLE_EQ(ease(easing, 1), 1);
    }
    // The pieces of the bounce meet at these times, and both sides must reach 1 or the motion
    // would jump.
    for (const double landing : {1 / 2.75, 2 / 2.75, 2.5 / 2.75}) {
        EXPECT_NEAR(ease(Easing::bounceOut, landing - 1e-9), 1, 1e-6);
        EXPECT_NEAR(ease(Easing::bounceOut, landing + 1e-9), 1, 1e-6);
    }
}

TEST_F(TweenTest, OneTweenCarriesAListAndKeepsItAliveToTheEnd)
{
    const auto a = add<Sprite>();
    a->setX(100);
    Weak<DisplayObject> loose;
    std::vector<std::string> calls;
    {
        // After this block nothing here holds b or the tween but weakly, so only the running tween
        // can keep them.
        const auto b = make<Sprite>();
        loose = b;
        const auto tween = Tween::to({a, b}, 1s, {{x, 0.3}, {rotation, 1080}});
        tween->setOnStart({stage(), [&] { calls.emplace_back("start"); }});
        tween->setOnComplete({stage(), [&](Tween& done) {
                                  calls.emplace_back("complete");
                                  EXPECT_EQ(done.targets().size(), 2U);
                                  EXPECT_EQ(loose->x(), 0.3);
                              }});
    }
    advanceFrames(30);
    // Half the time is three quarters of the way: 100 - 0.75 * 99.7 = 25.225. The rotation has
    // reached 810 degrees, which reads as 90.
    EXPECT_NEAR(a->x(), 25.225, 1e-6);
    EXPECT_NEAR(loose->rotation(), 90, 1e-6);

    advanceFrames(30);
    EXPECT_EQ(a->x(), 0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(loose);
    EXPECT_FALSE(Scheduler::instance().nextDue());
}

TEST_F(TweenTest, ATweenOfOnePropertyWaitsStopsAndRestarts)
{
    const auto sprite = add<Sprite>();
    // Until start is called the tween leaves y alone; start then sets the first value at once.
    const auto tween = make<Tween>(sprite, y, Easing::linear, 10, 30, Tween::frames(10));
    std::vector<double> finishes;
    tween->addEventListener(TweenEvent::MOTION_FINISH, stage(), [&](TweenEvent& e) { finishes.push_back(e.position); });
    advance(1s);
    EXPECT_EQ(sprite->y(), 0);

    tween->start();
    EXPECT_EQ(sprite->y(), 10);
    advanceFrames(10);
    tween->stop();
    advance(1s);
    // Ten advanced frames are half of Tween::frames(10), so y is midway between 10 and 30, and
    // stop holds it there.
    EXPECT_NEAR(sprite->y(), 20, 1e-6);

    tween->setFinish(-5);
    // Starts over from the beginning, so the full 20 advanced frames are needed and the finish
    // comes on the last.
    tween->start();
    advanceFrames(19);
    EXPECT_TRUE(finishes.empty());
    advanceFrames(1);
    EXPECT_EQ(finishes, std::vector{-5.0});
}

TEST_F(TweenTest, ATweenMayRestartItselfAtItsEnd)
{
    const auto tween = make<Tween>(add<Sprite>(), x, Easing::linear, 0, 1, 100ms);
    int rounds = 0;
    tween->setOnComplete({stage(), [&](Tween& self) {
                              // The first two ends start another round and the third does not,
                              // which leaves the tween stopped.
                              if (++rounds < 3)
                                  self.start();
                          }});
    tween->start();
    advance(1s);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(tween->isPlaying());
}

} // namespace
} // namespace velmora
