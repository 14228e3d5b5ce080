/*
 * Tests selectable, resizing and rotating frames together with their thumbs and rotation wheel,
 * using simulated pointer gestures. The fixture listens on the stage and writes each frame event
 * into one list as a short text, so a test can compare both the order and the flags. A frame must
 * be selected before it can be moved or show its thumbs; dragging a thumb changes its edges, and
 * dragging the wheel's knob changes the angle. The later tests use the wheel and a single thumb
 * directly, without a frame.
 */
#include "core/events/RectangleSelectableEvent.h"
#include "core/events/ResizingRectangleEvent.h"
#include "core/ui/sizing/RectangleSelectable1.h"
#include "core/ui/sizing/ResizingRectangleRotating1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/SystemUtil.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

#include <set>

namespace velmora {
namespace {

using testing::ElementsAre;

// Lies clear of the largest frame used here, which ends at (600, 500), so a click there counts as
// a click on the background.
constexpr Point OUTSIDE{900, 700};

class FrameTest : public StageTest {
protected:
    FrameTest()
    {
        using E = ResizingRectangleEvent;
        for (const auto type : {E::IS_SELECTED, E::START_DRAG, E::STOP_DRAG, E::ROTATE_ENDED}) {
            stage()->addEventListener(type, stage(), [this](E& event) {
                // A flag adds its word only where it differs from the usual case, so a plain move
                // reads \"start_drag\" and a deselection \"is_selected no\".
                heard.push_back(event.type() + (event.selected ? "" : " no") + (event.resizing ? " resizing" : "") +
                                (event.rotating ? " rotating" : ""));
            });
        }
    }

    template <class T = ResizingRectangle1>
    Ref<T> addFrame(const Bag& options = {})
    {
        // Given options override these defaults, which place the frame from (100, 100) to (300,
        // 260).
        const Bag bag{{"x", 100}, {"y", 100}, {"drawWidth", 200}, {"drawHeight", 160}, {"slopForSelection", 5}};
        return DisplayObject1::create<T>(stage(), bag.with(options));
    }

    template <class T = ResizingRectangle1>
    Ref<T> addSelectedFrame(const Bag& options = {})
    {
        const auto frame = addFrame<T>(options);
        frame->setIsSelected(true);
        // Selecting reports events of its own; they are cleared so that a test sees only what its
        // gesture causes.
        heard.clear();
        return frame;
    }

    void dragBy(Spot from, Point offset, int steps = 1) { drag(from, from.point + offset, {}, steps); }

    static Rectangle boxOf(const Ref<Rectangle1>& frame)
    {
        return {frame->x(), frame->y(), frame->drawWidth(), frame->drawHeight()};
    }

    std::vector<std::string> heard;
};

TEST_F(FrameTest, ASelectableFrameIsSelectedByATapAndDeselectedByAReleaseElsewhere)
{
    const auto frame = addFrame<RectangleSelectable1>();
    std::vector<bool> states;
    stage()->addEventListener(RectangleSelectableEvent::IS_SELECTED, frame,
                              [&](RectangleSelectableEvent& event) { states.push_back(event.selected); });
    // The offset (3, 4) is exactly 5 long and already exceeds what passes as a tap, while (3, 0)
    // is still one.
    dragBy({150, 150}, {3, 4});
    EXPECT_FALSE(frame->isSelected());
    dragBy({150, 150}, {3, 0});
    // Clicking a frame that is already selected, and clicking outside a second time, change
    // nothing and so add no entry to the list.
    click(frame);
    click(OUTSIDE);
    click(OUTSIDE);

    // Taking the frame off the stage and putting it back must leave it able to respond, which the
    // third entry proves.
    frame->removeFromParent();
    stage()->addChild(frame);
    click(frame);
    EXPECT_THAT(states, ElementsAre(true, false, true));
}

TEST_F(FrameTest, AResizingFrameMovesOnlyOnceItIsSelected)
{
    const auto frame = addFrame();
    dragBy({200, 180}, {30, 30});
    EXPECT_EQ(frame->x(), 100);
    EXPECT_FALSE(findShown<ThumbResizing1>());

    heard.clear();
    click({200, 180});
    EXPECT_THAT(heard, ElementsAre("start_drag", "stop_drag", "is_selected"));
    // The listener for releases on the background is shared by the class and exists just while a
    // frame is selected.
    EXPECT_TRUE(ResizingRectangle1::listeningForBackgroundMouseUp());

    press({200, 180});
    move({230, 200});
    EXPECT_TRUE(frame->amDragging());
    // The thumbs are hidden while the frame is being moved and come back after the release.
    EXPECT_FALSE(findShown<ThumbResizing1>());
    release();
    // A move after the release must not shift the frame further: it stays at 100 + 30 and 100 +
    // 20.
    move(OUTSIDE);
    EXPECT_EQ(boxOf(frame), (Rectangle{130, 120, 200, 160}));
    EXPECT_TRUE(findShown<ThumbResizing1>());

    click(OUTSIDE);
    EXPECT_EQ(heard.back(), "is_selected no");
    EXPECT_FALSE(ResizingRectangle1::listeningForBackgroundMouseUp());
}

TEST_F(FrameTest, EachThumbMovesItsOwnEdges)
{
    // The order is that of the thumb array: left top, left bottom, right top, right bottom, then
    // left, top, bottom and right. Dragging by (20, 10) at the left top gives x 120, y 110 and a
    // size of 180 by 150, so the opposite corner stays put.
    const Rectangle expected[] = {{120, 110, 180, 150}, {120, 100, 180, 170}, {100, 110, 220, 150},
                                  {100, 100, 220, 170}, {120, 100, 180, 160}, {100, 110, 200, 150},
                                  {100, 100, 200, 170}, {100, 100, 220, 160}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto frame = addSelectedFrame();
        int changes = 0;
        frame->addEventListener(Event::CHANGE, frame, [&] { ++changes; });
        dragBy(frame->thumbArray().at(i), {20, 10}, 2);

        EXPECT_EQ(boxOf(frame), expected[i]) << "thumb " << i;
        EXPECT_THAT(heard, ElementsAre("start_drag resizing", "stop_drag"));
        // The drag takes two steps, yet the change is reported once.
        EXPECT_EQ(changes, 1);
        // The frames of all rounds share one place, so the old one must go before the next is
        // pressed.
        frame->removeFromParent();
    }
}

TEST_F(FrameTest, ASizeBelowTheMinimumIsRaisedAndThenOnlyGrows)
{
    const auto frame = addSelectedFrame({{"drawWidth", 70}});
    // The drag would leave 70 - 30 = 40, which is raised to the minimum of 61. The left edge still
    // follows the pointer to 130, so here the right edge gives way, from 170 to 191.
    dragBy(frame->LM_Thumb(), {30, 0});
    EXPECT_EQ(boxOf(frame), (Rectangle{130, 100, 61, 160}));

    // This drag would also take 5 off the height, so the width stays at 61 although it would gain
    // 20. The next one shrinks neither side and gives 61 + 20 = 81.
    dragBy(frame->RB_Thumb(), {20, -5});
    EXPECT_EQ(frame->drawWidth(), 61);
    dragBy(frame->RB_Thumb(), {20, 0});
    EXPECT_EQ(frame->drawWidth(), 81);
}

TEST_F(FrameTest, ThumbsKeepTheirSizeOnTheStageInAScaledLayer)
{
    const auto layer = add<Sprite>();
    // The scale is set two levels above the frame, so the thumbs have to allow for all their
    // ancestors and not just for the parent.
    const auto holder = make<Sprite>();
    layer->addChild(holder);
    const auto frame = addSelectedFrame({{"allowSkewing", false}});
    holder->addChild(frame);
    EXPECT_EQ(frame->thumbArray().size(), 4U);

    const auto knobWidth = [&] { return frame->RB_Thumb()->outerSmallCircle()->getRect(stage().get()).width; };
    const double normal = knobWidth();
    for (const double scale : {2, 1}) {
        layer->assign({{"scaleX", scale}, {"scaleY", scale}});
        // The thumbs are laid out again after the scale changes; going back from 2 to 1 shows that
        // the correction does not build up.
        frame->placeThumbs();
        EXPECT_NEAR(knobWidth(), normal, 0.01) << scale;
    }
}

TEST_F(FrameTest, AFrameRemovedInMidDragLetsGoOfThePointer)
{
    const auto frame = addSelectedFrame();
    press({200, 180});
    frame->removeFromParent();
    move(OUTSIDE);
    release();
    EXPECT_EQ(frame->x(), 100);
    // Removal ends the drag silently: no stop_drag follows, not even at the release.
    EXPECT_THAT(heard, ElementsAre("start_drag"));
}

TEST_F(FrameTest, AFrameMayBeDroppedInsideAnyOfItsEvents)
{
    using E = ResizingRectangleEvent;
    const std::string_view types[] = {E::START_DRAG.text, E::STOP_DRAG.text, E::IS_SELECTED.text, E::ROTATE_ENDED.text,
                                      Event::CHANGE.text};
    // The gestures are, in order, resizing by a corner, turning the wheel, moving the frame and
    // deselecting it. Each is run against every event type, since one type can occur in several
    // gestures at different points.
    const std::function<void(TestStage&, const Ref<ResizingRectangleRotating1>&)> gestures[] = {
        [](TestStage& stage, const auto& frame) {
            stage.drag(frame->RB_Thumb(), {400, 400}, {}, 2);
        },
        [](TestStage& stage, const auto& frame) {
            stage.drag(frame->rotationWheel()->thumb(), {250, 400}, {}, 2);
        },
        [](TestStage& stage, const auto&) {
            stage.drag({150, 120}, {180, 150}, {}, 2);
        },
        [](TestStage& stage, const auto&) { stage.click(OUTSIDE); },
    };
    std::set<std::string_view> droppedInside;
    for (const std::string_view type : types) {
        for (std::size_t gesture = 0; gesture < std::size(gestures); ++gesture) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(gesture));
            Ref<ResizingRectangleRotating1> frame = addSelectedFrame<ResizingRectangleRotating1>();
            // The weak reference shows afterwards whether anything still holds the frame once the
            // test has let go of it.
            const Weak<ResizingRectangleRotating1> dropped = frame;
            const auto drop = [&frame] {
                // The function runs inside the event and once more after the gesture, so a second
                // call must do nothing.
                if (!frame)
                    return;
                frame->removeFromParent();
                frame.reset();
            };
            for (const std::string_view eventType : types)
                frame->addEventListener(EventType<Event>{eventType}, stage(), [&, eventType] {
                    if (eventType == type && frame) {
                        droppedInside.insert(type);
                        drop();
                    }
                });
            gestures[gesture](*this, frame);
            drop();
            // Two frames pass before the check, which gives work put off by the gesture time to
            // end and release the frame.
            advanceFrames(2);
            EXPECT_FALSE(dropped);
            // A click on the background would reach any listener that the dropped frame had left
            // behind.
            click(OUTSIDE);
        }
    }
    // Without this count a type that never occurred in any gesture would pass unnoticed, because
    // its frame was dropped only after the gesture.
    EXPECT_EQ(droppedInside.size(), std::size(types));
}

TEST_F(FrameTest, TurningTheWheelHidesTheThumbsAndEndsOnASnappedAngle)
{
    const auto frame = addSelectedFrame<ResizingRectangleRotating1>({{"drawWidth", 500}, {"drawHeight", 400}});
    const Ref<RotationWheel1> wheel = frame->rotationWheel();
    EXPECT_EQ(wheel->getRect(frame.get()).x, 90);
    // The frame starts at (100, 100) and measures 500 by 400, so its middle is (350, 300), around
    // which the wheel turns.
    const Point centre{350, 300};

    press(wheel->thumb());
    // The direction (3, 100) is about 88.3 degrees, close enough to a quarter turn to snap to it
    // on release; the knob then sits straight below the centre.
    move(centre + Point{3, 100});
    EXPECT_FALSE(findShown<ThumbResizing1>());
    EXPECT_TRUE(isShown(wheel->thumb()));
    release();

    EXPECT_THAT(heard, ElementsAre("start_drag resizing rotating", "stop_drag", "rotate_ended rotating"));
    EXPECT_DOUBLE_EQ(wheel->rotationAngle(), PI / 2);
    const Point knob = wheel->thumb()->outerSmallCircle()->getBounds(stage().get()).centre();
    EXPECT_LT(Point::distance(knob, centre + Point{0, 158}), 0.01);
    // Turning changes the wheel's angle but not the frame's own box.
    EXPECT_EQ(boxOf(frame), (Rectangle{100, 100, 500, 400}));

    click(OUTSIDE);
    EXPECT_FALSE(wheel->visible());
    // A frame 40 high leaves too little room for a wheel, which stays hidden even though the frame
    // is selected.
    EXPECT_FALSE(addSelectedFrame<ResizingRectangleRotating1>({{"drawHeight", 40}})->rotationWheel()->visible());
}

TEST_F(FrameTest, AWheelReportsEveryAngleLessItsOffsetsAndSnapsTheLast)
{
    const auto wheel = DisplayObject1::create<RotationWheel1>(
        stage(), {{"x", 200}, {"y", 200}, {"radius", 100}, {"angleOffset", PI / 2}});
    std::vector<std::pair<double, bool>> angles;
    wheel->setRotationHandler(
        {wheel, [&](double angle, bool atEnd) { angles.emplace_back(round(toDegrees(angle)), atEnd); }});
    wheel->draw();

    // Angles snap to steps of 15 degrees, so 22 and 23 fall on either side of 22.5. While
    // dragging, a negative angle is passed on as it is; the final one is made positive, and -1
    // ends as 360, not 0.
    for (const auto& [degrees, snapped] : {std::pair{22.0, 15.0}, {23.0, 30.0}, {-1.0, 360.0}, {-10.0, 345.0}}) {
        angles.clear();
        // The wheel subtracts its offset of 90 degrees from the pointer's direction, so the same
        // amount is added here to get the wanted angle back.
        const double place = toRadians(degrees + 90);
        // The pointer is 150 from the centre, outside the radius of 100: only its direction
        // matters, not its distance.
        drag(wheel->thumb(), Point{300, 300} + Point{std::cos(place), std::sin(place)} * 150, {}, 1);
        EXPECT_THAT(angles, ElementsAre(std::pair{degrees, false}, std::pair{snapped, true}));
    }
}

TEST_F(FrameTest, AWheelWithoutSnappingKeepsItsAngleAndOnlyAWideOneShows)
{
    const auto wheel = DisplayObject1::create<RotationWheel1>(
        stage(), {{"x", 200}, {"y", 200}, {"radius", 100}, {"snapAngle", false}, {"rotationAngle", PI / 6}});
    const Point knob = wheel->thumb()->outerSmallCircle()->getBounds(wheel.get()).centre();
    const double orbit = wheel->insideCircle()->radius();
    EXPECT_LT(Point::distance(knob, Point{100, 100} + Point{std::cos(PI / 6), std::sin(PI / 6)} * orbit), 0.01);

    // With snapping on, 22.4 degrees would end at 15, so keeping it proves that the option works.
    const double place = toRadians(22.4);
    drag(wheel->thumb(), Point{300, 300} + Point{std::cos(place), std::sin(place)} * 150, {}, 1);
    EXPECT_NEAR(toDegrees(wheel->rotationAngle()), 22.4, 1e-9);

    const double threshold = std::ceil(4.5 * SystemUtil::actualVisibleThumbRadius());
    std::vector<bool> shown;
    for (const bool hideIfSmall : {true, false}) {
        // The widths lie 2 pixels on either side of the limit, more than the deviation of 1 that
        // the check on the inner circle permits, so none can land on the wrong side.
        for (const double width : {threshold - 2, threshold + 2}) {
            const auto small = DisplayObject1::create<RotationWheel1>(
                stage(), {{"radius", width / 2 + 2}, {"hideIfSmall", hideIfSmall}, {"outlineThickness", 1}});
            ASSERT_NEAR(small->insideCircle()->width(), width, 1);
            small->changeVisibility(true);
            shown.push_back(small->visible());
        }
    }
    // Only the narrow wheel that may hide does so; with hideIfSmall off, both widths show.
    EXPECT_THAT(shown, ElementsAre(false, true, true, true));
}

TEST_F(FrameTest, AThumbTakesPressesBesideItsKnobAndFollowsItsRadius)
{
    const auto thumb = DisplayObject1::create<ThumbCircular1>(stage(), {{"x", 100}, {"y", 100}});
    // One radius sets all four circles: the outer small one is three quarters of it, 15 of 20, and
    // the inner ones are 2 less than their outer ones.
    thumb->setRadius(20);
    EXPECT_THAT((std::vector{thumb->outerBigCircle()->radius(), thumb->innerBigCircle()->radius(),
                             thumb->outerSmallCircle()->radius(), thumb->innerSmallCircle()->radius()}),
                ElementsAre(20, 18, 15, 13));
    // The thumb's position is its top left corner, so its centre is (120, 120). The press is 18 to
    // the left of that, beyond the knob's 15 but within the outer 20.
    EXPECT_EQ(stage()->pointerTargetAt({102, 120}), thumb);
    dragBy({102, 120}, {50, 50});
    // A thumb does not move by itself when dragged; placing it is left to whoever uses it.
    EXPECT_EQ(thumb->x(), 100);
}

} // namespace
} // namespace velmora
