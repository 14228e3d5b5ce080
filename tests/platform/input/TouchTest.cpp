/*
 * Simulates fingers on a stage and checks what they become: pointer events, touch events, or the
 * reports of zoom and pan gestures. Touches are told apart by their number, and a test moves them
 * one at a time, so the distance or centre of the fingers can be worked out at every step. The
 * gesture tests attach a gesture to the shared area and pass it to follow, which gathers its
 * reports for comparison at the end.
 */
#include "platform/input/InputRouter.h"
#include "platform/input/Multitouch.h"
#include "platform/input/PanGesture.h"
#include "platform/input/ZoomGesture.h"
#include "tests/platform/input/InputScene.h"

namespace velmora {
namespace {

using G = GestureEvent;

class TouchTest : public InputScene {
protected:
    /// Logs the phases of the gesture in `phases`, and sums up its changes.
    void follow(const Ref<Gesture>& gesture)
    {
        // Each report holds only the change since the one before, so scales are multiplied and
        // offsets added to get the whole change.
        for (const auto type : {G::GESTURE_BEGAN, G::GESTURE_CHANGED, G::GESTURE_ENDED}) {
            gesture->addEventListener(type, stage(), [this](const GestureEvent& report) {
                phases.push_back(report.type());
                scale *= report.scaleX;
                offset += {report.offsetX, report.offsetY};
            });
        }
    }

    Ref<Sprite> area = box("area", {0, 0, 600, 400});
    Log phases;
    double scale = 1;
    Point offset;
};

TEST_F(TouchTest, OnlyTheFirstFingerActsAsThePointer)
{
    watch(area, MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK);
    touchBegin(7, {10, 10});
    touchBegin(8, {50, 50});
    touchEnd(7);
    // Finger 9 lands after the first finger has lifted but while 8 is still down. Neither takes
    // over as the pointer, whose position stays where finger 7 left it.
    touchBegin(9, {90, 90});
    touchMove(8, {60, 60});
    touchEnd(8);
    touchEnd(9);
    EXPECT_EQ(heard(), (Log{"area rollOver", "area mouseDown", "area mouseUp", "area click"}));
    EXPECT_EQ(stage()->pointerPosition(), (Point{10, 10}));
}

TEST_F(TouchTest, ACancelledTouchReleasesWithoutAClick)
{
    watch(area, MouseEvent::MOUSE_UP, MouseEvent::CLICK);
    touchBegin(0, area);
    stage()->input().touch.cancel();
    EXPECT_EQ(heard(), Log{"area mouseUp"});
}

/// Like a mouse button whose release the window never sees, a cancelled finger lets go of what it pressed, even
/// where it has slid off that object.
TEST_F(TouchTest, ACancelledFingerLetsGoOfWhatItPressedWhereverItIs)
{
    const auto knob = box("knob", {0, 0, 50, 50});
    watch(knob, MouseEvent::MOUSE_UP, MouseEvent::RELEASE_OUTSIDE, MouseEvent::CLICK);
    touchBegin(0, knob);
    // The knob ends at 50, so the finger is now over the area alone. The knob therefore hears
    // releaseOutside in place of mouseUp.
    touchMove(0, {300, 300});
    losePointer();
    EXPECT_EQ(heard(), Log{"knob releaseOutside"});
    EXPECT_FALSE(stage()->input().pointer.buttonDown());
}

TEST_F(TouchTest, TheModeChoosesBetweenTouchPointsAndGestures)
{
    watch(stage(), TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, G::GESTURE_ZOOM);
    // The mode is set for the whole program and not for one stage. The same pinch gives only a
    // zoom in one mode and only touch events in the other.
    Multitouch::setInputMode(MultitouchInputMode::gesture);
    pinch(area, 100, 200, 1);
    EXPECT_EQ(heard(), Log{"gestureZoom"});

    Multitouch::setInputMode(MultitouchInputMode::touchPoint);
    pinch(area, 100, 200, 1);
    EXPECT_EQ(heard(), (Log{"touchBegin", "touchBegin", "touchEnd", "touchEnd"}));
}

TEST_F(TouchTest, APinchBeginsAtTheSlopAndReportsStepwiseScales)
{
    const auto zoom = make<ZoomGesture>(area);
    follow(zoom);
    touchBegin(0, {100, 100});
    touchBegin(1, {200, 100});
    // The fingers start 100 apart. A change of 9 is not yet a pinch; the move to 210 makes it 10
    // and begins one.
    touchMove(1, {209, 100});
    EXPECT_EQ(phases, Log{});

    touchMove(1, {210, 100});
    // A third finger that joins a running pinch must add no report and change no scale.
    touchBegin(2, {300, 300});
    touchMove(2, {400, 300});
    touchEnd(2);
    touchMove(1, {300, 100});
    touchEnd(0);
    // Finger 0 has lifted, so this move no longer counts. The scale is 200 / 100 = 2, measured
    // from the distance at touch down and not from the 110 at which the pinch began.
    touchMove(1, {500, 100});
    EXPECT_EQ(phases, (Log{"gestureBegan", "gestureChanged", "gestureEnded"}));
    EXPECT_DOUBLE_EQ(scale, 2);
}

TEST_F(TouchTest, APinchNeedsBothFingersOnItsTargetAndSurvivesTheirMeeting)
{
    const auto zoom = make<ZoomGesture>(area);
    follow(zoom);
    // The centre is on the area's right edge, so one finger falls outside and no pinch begins.
    pinch({600, 100}, 100, 300);
    EXPECT_EQ(phases, Log{});

    // The tile covers the left half of the area, so one finger touches the child and the other the
    // area itself. Both count as on the target.
    box("tile", {0, 0, 300, 400}, area);
    // The fingers pass each other and end as far apart as they began. The product must come out as
    // 1, without a zero or infinite factor from where they meet.
    pinch(area, 100, -100, 4);
    EXPECT_DOUBLE_EQ(scale, 1);
    EXPECT_EQ(phases.size(), 5U);
}

TEST_F(TouchTest, APanWaitsForItsFingersAndFollowsTheirCentre)
{
    const auto pan = make<PanGesture>(area);
    pan->setMinNumTouchesRequired(2);
    pan->setMaxNumTouchesRequired(2);
    follow(pan);
    touchBegin(0, {10, 10});
    // A lone finger's travel must not count towards the pan. Only when the second lands is there a
    // centre to follow, at (150, 100).
    touchMove(0, {100, 100});
    touchBegin(1, {200, 100});
    // This shifts the centre by only 5, to (155, 100), which is too little to begin.
    touchMove(0, {110, 100});
    EXPECT_EQ(phases, Log{});

    touchMove(0, {140, 120});
    touchMove(1, {240, 120});
    touchEnd(1);
    EXPECT_EQ(phases, (Log{"gestureBegan", "gestureChanged", "gestureEnded"}));
    // The centre ends at (190, 120), so the offset from (150, 100) is (40, 20), including the
    // distance covered before the pan began.
    EXPECT_EQ(offset, (Point{40, 20}));
}

} // namespace
} // namespace velmora
