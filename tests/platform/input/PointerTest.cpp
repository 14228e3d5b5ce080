/*
 * Drives a simulated pointer over boxes on a test stage and compares the events they hear with an
 * exact, ordered log. A test usually places its boxes, names the event types to record with watch,
 * acts through helpers such as press, move and release, and then reads heard(). Each heard() is
 * expected to hold only what came since the one before, so reading it also starts the next step of
 * a test. Anything done before watch stays out of the log, which is why some tests press or move
 * first. Entries from the stage carry no name in front.
 */
#include "platform/events/MouseEvent.h"
#include "platform/events/NativeDragEvent.h"
#include "platform/input/InputRouter.h"
#include "tests/platform/input/InputScene.h"

namespace velmora {
namespace {

using PointerTest = InputScene;
using M = MouseEvent;

TEST_F(PointerTest, ClickFollowsReleaseEvenWhenThePressRaisedItsTarget)
{
    // The boxes overlap only from (40, 40) to (50, 50), so the click at (10, 10) can hit nothing
    // but a, whichever box is on top.
    const auto a = box("a", {0, 0, 50, 50});
    box("b", {40, 40, 50, 50});
    // Adding a child again moves it to the top of the stage while its own press is being handled.
    // The log below has no second rollOver and still ends in a click, so the move must not count
    // as leaving the stage.
    a->addEventListener(M::MOUSE_DOWN, stage(), [&] { stage()->addChild(a); });
    watch(a, M::ROLL_OVER, M::ROLL_OUT, M::MOUSE_DOWN, M::MOUSE_UP, M::CLICK, M::RELEASE_OUTSIDE);

    click({10, 10});
    EXPECT_EQ(heard(), (Log{"a rollOver", "a mouseDown", "a mouseUp", "a click"}));
}

TEST_F(PointerTest, ReleaseGoesToWhatIsUnderThePointer)
{
    const auto a = box("a", {0, 0, 50, 50});
    const auto b = box("b", {100, 0, 50, 50});
    for (const auto& each : {a, b})
        watch(each, M::ROLL_OVER, M::ROLL_OUT, M::MOUSE_UP, M::CLICK, M::RELEASE_OUTSIDE);

    // The press lands on a and the release on b. So b hears the mouseUp but no click, because the
    // press was not its own, and a learns of the end through releaseOutside, which comes last.
    drag(a, b);
    EXPECT_EQ(heard(), (Log{"a rollOver", "a rollOut", "b rollOver", "b mouseUp", "a releaseOutside"}));
}

TEST_F(PointerTest, MovesAndReleasesOutsideTheWindowReachTheStage)
{
    // The box spans x from -100 to 50, so the release at x = -20 is within its rectangle but
    // outside the window. The stage hears that release all the same, and a hears releaseOutside as
    // if it were not there.
    const auto a = box("a", {-100, 0, 150, 50});
    press({10, 10});
    watch(a, M::MOUSE_MOVE, M::MOUSE_UP, M::RELEASE_OUTSIDE);
    watch(stage(), M::MOUSE_MOVE, M::MOUSE_UP, M::CLICK, Event::MOUSE_LEAVE);

    // The pointer leaves while the button is held. The mouseLeave is expected only after the
    // release, at the end of the log.
    leaveWindow();
    release({-20, 10});
    EXPECT_EQ(heard(), (Log{"mouseMove", "mouseUp", "a releaseOutside", "mouseLeave"}));
}

/// Every way in which the window stops hearing the button ends the press where the pointer last was, as a release
/// there would, but clicks nothing; the pointer then moves with no button held.
TEST_F(PointerTest, APressTheWindowCanNoLongerFollowEndsAtItsLastPoint)
{
    const std::vector<std::pair<std::string, std::function<void(TestStage&)>>> losses{
        {"hidden", [](TestStage& test) { test.hideWindow(); }},
        {"deactivated", [](TestStage& test) { test.setActive(false); }},
        {"pointer taken", [](TestStage& test) { test.losePointer(); }},
        {"moved without the button",
         [](TestStage& test) {
             // This point lies outside a, which ends at 100. The release must still reach a at
             // (40, 30), so the position that reveals the loss must not be used for the release.
             test.moveWithoutButton({300, 300});
         }},
    };
    const auto a = box("a", {0, 0, 100, 100});
    watch(a, M::MOUSE_UP, M::CLICK, M::RELEASE_OUTSIDE);
    std::vector<Point> releases;
    stage()->addEventListener(M::MOUSE_UP, stage(), [&](MouseEvent& event) { releases.push_back(event.stagePoint()); });
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        // Press and last move differ, so the recorded point shows which of them the release used:
        // (40, 30) and not (10, 10).
        press({10, 10});
        move({40, 30});
        lose(*this);
        EXPECT_EQ(heard(), Log{"a mouseUp"});
        EXPECT_EQ(releases, (std::vector<Point>{{40, 30}}));
        EXPECT_FALSE(stage()->input().pointer.buttonDown());

        // Whatever was lost, the next press must start afresh and give one mouseUp and one click.
        // The window is shown again before that click, but setActive(true) follows only after it.
        showWindow();
        press({60, 60});
        release({60, 60});
        EXPECT_EQ(heard(), (Log{"a mouseUp", "a click"})) << "a later press and release were not whole";
        // The whole click above also recorded its release, at (60, 60). Without this the next pass
        // would compare two points with one.
        releases.clear();
        setActive(true);
    }
}

TEST_F(PointerTest, AContainerThatDeclinesAPointPassesItWithItsChildrenToWhatLiesBelow)
{
    const auto below = box("below", {0, 0, 100, 100});
    const auto above = box("above", {0, 0, 100, 100});
    box("child", {0, 0, 50, 50}, above);
    // The point (20, 20) lies in the child, but above refuses it because 20 is not over 50, so the
    // child is never asked and below hears the press. At (80, 20) above accepts and hears it
    // itself.
    above->setPointerFilter([](Point point) { return point.x > 50; });
    watch(below, M::MOUSE_DOWN);
    watch(above, M::MOUSE_DOWN);

    press({20, 20});
    release();
    press({80, 20});
    release();
    EXPECT_EQ(heard(), (Log{"below mouseDown", "above mouseDown"}));
}

TEST_F(PointerTest, RollEventsSpeakForASubtreeAndSurviveReparenting)
{
    const auto parent = box("parent", {0, 0, 100, 100});
    const auto child = box("child", {10, 10, 20, 20}, parent);
    move({50, 50});
    watch(parent, M::ROLL_OVER, M::ROLL_OUT, M::MOUSE_OVER, M::MOUSE_OUT);
    watch(child, M::ROLL_OVER, M::ROLL_OUT);

    move(child);
    // Rolling onto the child stays within the parent's subtree, so the parent hears no rollOut.
    // Its mouseOut and mouseOver concern single objects: the second is the child's own event,
    // bubbling up.
    EXPECT_EQ(heard(), (Log{"parent mouseOut", "child rollOver", "parent mouseOver"}));

    // Both parents have their origin at (0, 0), so the child stays in place under a pointer that
    // does not move. The next frame finds the change: the parent has lost the pointer, and the
    // child hears nothing because it never did.
    stage()->addChild(child);
    advanceFrames();
    EXPECT_EQ(heard(), Log{"parent rollOut"});

    child->setVisible(false);
    advanceFrames();
    EXPECT_EQ(heard(), (Log{"child rollOut", "parent rollOver", "parent mouseOver"}));
}

TEST_F(PointerTest, EventsCarryPositionsAndModifiers)
{
    const auto a = box("a", {100, 100, 50, 50});
    a->setScaleX(2);
    // The reference keeps the event alive after its dispatch, so its fields can be examined
    // outside the handler.
    Ref<MouseEvent> seen;
    stage()->addEventListener(M::MOUSE_DOWN, stage(), [&](MouseEvent& event) { seen = &event; });

    press({120, 130}, {.shift = true, .alt = true});
    EXPECT_EQ(seen->target(), a);
    EXPECT_EQ(seen->stagePoint(), (Point{120, 130}));
    // The local point undoes the position and the scale: x is (120 - 100) / 2 = 10, and y is 130 -
    // 100 = 30.
    EXPECT_EQ((Point{seen->localX, seen->localY}), (Point{10, 30}));
    EXPECT_TRUE(seen->buttonDown && seen->shiftKey && seen->altKey && !seen->ctrlKey);
}

TEST_F(PointerTest, AHandlerMayRemoveItsOwnTarget)
{
    // A weak reference leaves the stage as the owner, so removing the box in its handler can
    // destroy it. A strong one here would make the check for its end fail.
    const Weak<Sprite> a = box("a", {0, 0, 50, 50});
    a->addEventListener(M::MOUSE_DOWN, stage(), [&] { a->removeFromParent(); });
    watch(stage(), M::MOUSE_UP, M::CLICK);

    click({10, 10});
    EXPECT_FALSE(a);
    EXPECT_EQ(heard(), Log{"mouseUp"});
}

TEST_F(PointerTest, DoubleClickNeedsConsentAndHaste)
{
    const auto a = box("a", {0, 0, 50, 50});
    watch(a, M::CLICK, M::DOUBLE_CLICK);
    // Without consent both presses count as plain clicks. With it, the second click is replaced by
    // doubleClick and not followed by it.
    doubleClick(a);
    EXPECT_EQ(heard(), (Log{"a click", "a click"}));

    a->setDoubleClickEnabled(true);
    doubleClick(a);
    EXPECT_EQ(heard(), (Log{"a click", "a doubleClick"}));

    click(a);
    // The wait makes the second press too late to pair with the first, so even with consent two
    // plain clicks are heard.
    advance(600);
    press(a);
    release();
    EXPECT_EQ(heard(), (Log{"a click", "a click"}));
}

TEST_F(PointerTest, TheBuiltInDragMovesInTheParentsSpaceBeforeListenersRun)
{
    const auto parent = box("parent", {100, 100, 1, 1});
    parent->setScaleX(2);
    const auto piece = box("piece", {10, 10, 20, 20}, parent);
    Point seen;
    // The listener reads the piece during the move event itself, so it sees the new position only
    // if the drag is applied before listeners run.
    stage()->addEventListener(M::MOUSE_MOVE, stage(), [&] { seen = {piece->x(), piece->y()}; });

    press({130, 115});
    // In the parent's space the press is at ((130 - 100) / 2, 115 - 100) = (15, 15), which is (5,
    // 5) into the piece. The move to (170, 125) becomes (35, 25), and less that grip it gives (30,
    // 20).
    stage()->beginDrag(piece, false, Rectangle{0, 0, 100, 30});
    move({170, 125});
    EXPECT_EQ(seen, (Point{30, 20}));
    // This would put the piece at (395, -155), which the bounds clamp to (100, 0).
    move({900, -50});
    EXPECT_EQ(seen, (Point{100, 0}));

    stage()->endDrag();
    move({200, 200});
    EXPECT_EQ(seen, (Point{100, 0}));

    // With true the piece's origin jumps to the pointer at once, without a move: (200, 200) is
    // (50, 100) in the parent's space.
    stage()->beginDrag(piece, true);
    EXPECT_EQ((Point{piece->x(), piece->y()}), (Point{50, 100}));
}

// Every turn arrives with its own notches and pixels, so that a list can follow a touchpad smoothly; the whole steps
// add up the fractions for those that count in steps.
TEST_F(PointerTest, TheWheelGivesThreeANotchAndAddsUpFractions)
{
    std::vector<int> deltas;
    double notches = 0;
    double pixels = 0;
    stage()->addEventListener(M::MOUSE_WHEEL, stage(), [&](MouseEvent& event) {
        deltas.push_back(event.delta);
        notches += event.notches;
        pixels += event.pixels;
    });

    wheel({5, 5}, 1);
    wheel({5, 5}, -2);
    for (int i = 0; i < 10; ++i)
        wheel({5, 5}, 0.1);
    // A tenth of a notch is 0.3 of a step, so the sums run 0.3, 0.6, 0.9, 1.2: the fourth turn
    // gives 1 and keeps 0.2. The seventh reaches 1.1 and the tenth 1.0, which must count as whole
    // although 0.1 has no exact binary form.
    EXPECT_EQ(deltas, (std::vector{3, -6, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
    EXPECT_NEAR(notches, 0, 1e-9);

    deltas.clear();
    // This turn is only -0.15 of a step, so its delta is 0, yet it is passed on for the sake of
    // its pixels.
    touchpadScroll({5, 5}, -4, -0.05);
    touchpadScroll({5, 5}, 0, 0);
    EXPECT_EQ(deltas, (std::vector{0})) << "the touchpad's closing event moves nothing and is not passed on";
    EXPECT_EQ(pixels, -4);
}

TEST_F(PointerTest, TheCursorFollowsButtonsUnlessOneIsNamed)
{
    const auto button = box("button", {0, 0, 50, 50});
    button->setButtonMode(true);
    // The pointer is over the label, which has no button mode of its own; the cursor comes from
    // the button that contains it.
    move(box("label", {10, 10, 10, 10}, button));
    EXPECT_EQ(cursor(), MouseCursor::button);

    Mouse::setCursor("hand");
    // An unknown name is ignored and leaves the hand in place.
    Mouse::setCursor("no such cursor");
    EXPECT_EQ(cursor(), MouseCursor::hand);

    // This ends the named cursor and lets the button decide again, and it now declines the hand.
    // The pointer has not moved, so the cursor must be worked out afresh.
    Mouse::setCursor("auto");
    button->setUseHandCursor(false);
    EXPECT_EQ(cursor(), MouseCursor::arrow);
}

TEST_F(PointerTest, DroppedFilesGoToWhoeverAcceptedTheDrag)
{
    const auto root = box("root", {0, 0, 100, 100});
    const auto child = box("child", {0, 0, 50, 50}, root);
    Log dropped;
    root->addEventListener(NativeDragEvent::NATIVE_DRAG_DROP, root, [&](NativeDragEvent& e) { dropped = e.files; });
    // Nobody has accepted the drag yet, so the drop is refused, although root already listens for
    // drops.
    EXPECT_FALSE(dropFiles(child, {"/a"}));

    // The files are held over the child, and root hears the enter event as it bubbles. The drop
    // then goes to root because root was named in the acceptance.
    root->addEventListener(NativeDragEvent::NATIVE_DRAG_ENTER, root,
                           [&](NativeDragEvent& e) { e.acceptDragDrop(root); });
    EXPECT_TRUE(dropFiles(child, {"/b", "/c"}));
    EXPECT_EQ(dropped, (Log{"/b", "/c"}));
    EXPECT_FALSE(dropFiles(child, {})) << "a dragged web address is no file";
    EXPECT_EQ(dropped, (Log{"/b", "/c"}));
}

} // namespace
} // namespace velmora
