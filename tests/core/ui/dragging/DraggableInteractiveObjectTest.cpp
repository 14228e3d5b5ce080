/*
 * Checks how a controller turns a press, moves and a release into a changed position of its
 * dragger and into dragStart, dragMove and dragEnd. The fixture puts one box in a layer, control()
 * attaches a controller to it, and a listener logs the event names and keeps the latest event so
 * that its coordinates can be read afterwards. Further tests cover limits and obstacles, changes
 * of parent, drags started by code, and the lifetime of box and controller when either is let go
 * in mid-drag.
 */
#include "core/ui/dragging/DraggableInteractiveObject.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/DragEvent.h"
#include "platform/events/MouseEvent.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DragTest : public StageTest {
protected:
    Ref<Rectangle1> addBox(double x, double y, double width = 20, double height = 20)
    {
        return DisplayObject1::create<Rectangle1>(
            layer, {{"x", x}, {"y", y}, {"drawWidth", width}, {"drawHeight", height}, {"mouseEnabled", true}});
    }

    // Replaces the controller in dio, so a test may call it repeatedly on the same box; the exact
    // event lists then also show that the earlier controller no longer answers.
    void control(const Bag& options = {})
    {
        dio = DraggableInteractiveObject::create(options.with({{"dragger", box}}));
        for (const auto type : {DragEvent::DRAG_START, DragEvent::DRAG_MOVE, DragEvent::DRAG_END}) {
            dio->addEventListener(type, stage(), [this](DragEvent& event) {
                heard.push_back(event.type());
                // The reference keeps the event after its dispatch. The event refers to the
                // dragger in turn, so a test on the box's lifetime has to reset last first.
                last = &event;
            });
        }
    }

    Point position() const { return {box->x(), box->y()}; }

    // Must stay declared before box, whose initializer already adds a child to this layer.
    Ref<Sprite> layer = add<Sprite>();
    Ref<Rectangle1> box = addBox(10, 10);
    Ref<DraggableInteractiveObject> dio;
    std::vector<std::string> heard;
    Ref<DragEvent> last;
};

TEST_F(DragTest, KeepsTheGrabbedPointUnderThePointerInAScaledParent)
{
    // The box's corner is at 100 + 2 * 10 = 120 on the stage, so a press at (130, 24) grabs its
    // inner point (5, 2).
    layer->assign({{"x", 100}, {"scaleX", 2}, {"scaleY", 2}});
    addBox(200, 200);
    control();

    press({130, 24});
    // The press raises the box above the sibling that was added after it.
    EXPECT_EQ(layer->getChildIndex(box), 1);
    EXPECT_FALSE(last->mouseEvent);
    // A move of 40 on the stage is 20 in the doubled layer, which takes the box from 10 to 30 on
    // both axes.
    move({170, 64});
    release();
    move({500, 500});

    EXPECT_THAT(heard, ElementsAre("dragStart", "dragMove", "dragEnd"));
    EXPECT_EQ(position(), (Point{30, 30}));
    EXPECT_EQ(last->dragger, box);
    EXPECT_TRUE(last->mouseEvent);
    EXPECT_THAT((std::vector{last->startDragObjectLocalX, last->startDragObjectGlobalX, last->startDragMouseLocalX,
                             last->startDragMouseGlobalX, last->endDragObjectLocalY, last->endDragObjectGlobalY,
                             last->endDragMouseLocalY, last->endDragMouseGlobalY}),
                ElementsAre(10, 120, 5, 130, 30, 60, 2, 64));
}

TEST_F(DragTest, StartsOnlyFromItsOwnPressAndAfterTheDraggersHandlers)
{
    const auto sibling = addBox(100, 100);
    // The child begins at x 30, beyond the box's own width of 20, so the point (60, 30) reaches
    // the box through its child alone.
    DisplayObject1::create<Rectangle1>(box, {{"x", 30}, {"mouseEnabled", true}});
    control();
    click(sibling);
    EXPECT_THAT(heard, IsEmpty());

    // Added after the controller's listeners, yet it has to run before dragStart; a dragger's
    // handler can therefore still stop the drag, as the second half shows.
    box->addEventListener(MouseEvent::MOUSE_DOWN, box, [this] { heard.push_back("own"); });
    click({60, 30});
    EXPECT_THAT(heard, ElementsAre("own", "dragStart", "dragEnd"));

    heard.clear();
    box->addEventListener(MouseEvent::MOUSE_DOWN, box, [](MouseEvent& event) { event.stopPropagation(); });
    click({60, 30});
    EXPECT_THAT(heard, ElementsAre("own"));
}

TEST_F(DragTest, RestrictionsActOnlyWhenSwitchedOn)
{
    const Bag bounds{{"restrictDragGlobalMinX", 0}, {"restrictDragGlobalMaxX", 100}, {"restrictDragGlobalMaxY", 50}};
    // Unrestricted, the drag of (300, 200) ends at (310, 210). With limits on, x stops at 100,
    // while y passes its maximum of 50 because no minimum is given for that axis. Where minimum
    // and maximum cross, the minimum wins: 50, not 40. okayToMoveNow counts only while restriction
    // is on.
    const std::pair<Bag, Point> cases[] = {
        {{{"okayToMoveNow", false}}, {310, 210}},
        {{{"restrictDragging", true}}, {100, 210}},
        {{{"restrictDragging", true}, {"restrictDragGlobalMinX", 50}, {"restrictDragGlobalMaxX", 40}}, {50, 210}},
        {{{"restrictDragging", true}, {"okayToMoveNow", false}}, {10, 10}},
        {{{"moveObjectWithMouse", false}}, {10, 10}},
    };
    for (const auto& [options, expected] : cases) {
        box->assign({{"x", 10}, {"y", 10}});
        heard.clear();
        control(bounds.with(options));
        drag({15, 15}, {315, 215}, {}, 1);
        EXPECT_EQ(position(), expected);
        EXPECT_THAT(heard, ElementsAre("dragStart", "dragMove", "dragEnd"));
    }
}

TEST_F(DragTest, SlidesAlongAnObstacleAndClosesInOnIt)
{
    const auto wall = addBox(100, 0, 200, 400);
    control({{"restrictDragging", true}, {"avoidTheseObjectsArray", List{wall}}});
    EXPECT_THAT(dio->avoidTheseObjectsArray(), IsEmpty()) << "enabling empties the list";

    dio->setAvoidTheseObjectsArray({wall});
    drag({15, 15}, {135, 115}, {}, 1);
    // The pointer asks for (130, 110), inside the wall. The box still slides down to y 110 and
    // closes in on x until its right edge is at 79 + 20 = 99, one short of the wall at 100.
    EXPECT_EQ(position(), (Point{79, 110}));

    box->assign({{"x", 150}, {"y", 150}});
    drag({155, 155}, {255, 355}, {}, 3);
    EXPECT_EQ(position(), (Point{150, 150})) << "every position it could take overlaps the wall";
}

TEST_F(DragTest, CatchesPressesOnlyOnParentsItWasEnabledIn)
{
    control();
    const auto other = add<Sprite>();
    other->addChild(box);
    click(box);
    EXPECT_THAT(heard, IsEmpty());

    dio->enableDragging();
    // The second call must add nothing, or the next click would start two drags.
    dio->enableDragging();
    click(box);
    // The layer was the parent when the controller was made, and enabling in another parent does
    // not cancel that.
    layer->addChild(box);
    click(box);
    EXPECT_THAT(heard, ElementsAre("dragStart", "dragEnd", "dragStart", "dragEnd"));

    heard.clear();
    press(box);
    // Disabling in mid-drag drops the drag without a dragEnd, and it also covers the other parent,
    // where the box is clicked next.
    dio->disableDragging();
    release({300, 300});
    other->addChild(box);
    click(box);
    EXPECT_THAT(heard, ElementsAre("dragStart"));
}

TEST_F(DragTest, EndsForADraggerThatLeftTheStageAndWasLetGo)
{
    control();
    press(box);
    const Weak<Rectangle1> dragger = box;
    box->removeFromParent();
    box.reset();
    // The dragStart event holds the box too; without this reset the drag would not be what keeps
    // it alive.
    last.reset();
    move({200, 200});
    release();

    EXPECT_THAT(heard, ElementsAre("dragStart", "dragMove", "dragEnd"));
    EXPECT_EQ(last->endDragObjectLocalX, 10);
    EXPECT_TRUE(isnan(last->endDragMouseGlobalX));
    last.reset();
    EXPECT_FALSE(dragger);
}

TEST_F(DragTest, ADragStartedByCodeKeepsThePointersOffsetAndWarnsOffTheStage)
{
    control();
    move({40, 50});
    dio->manualMouseDown(true, 77);
    EXPECT_FALSE(last->mouseEvent);
    // The given 77 is reported as the start, but the box does not jump there; it moves from 10 by
    // the pointer's 100 to 110.
    EXPECT_EQ(last->startDragObjectLocalX, 77);
    EXPECT_EQ(last->endDragObjectLocalX, 10);
    move({140, 70});
    release();
    EXPECT_EQ(position(), (Point{110, 30}));

    const TraceLog log;
    box->removeFromParent();
    const auto offStage = make<Sprite>();
    offStage->addChild(box);
    heard.clear();
    // Off the stage the start is still announced with the coordinates passed in, but nothing
    // listens for the move or the release, so no more events follow.
    dio->manualMouseDown(true, NaN, NaN, 5, 5, 300, 300);
    move({300, 300});
    release();
    EXPECT_THAT(heard, ElementsAre("dragStart"));
    EXPECT_EQ(last->startDragMouseGlobalX, 300);
    EXPECT_THAT(log.lines,
                testing::Contains(testing::StartsWith("Warning:  stage not defined, event listeners not added")));
}

TEST_F(DragTest, AControllerMayBeDroppedInsideAnyOfItsEvents)
{
    for (const auto type : {DragEvent::DRAG_START, DragEvent::DRAG_MOVE, DragEvent::DRAG_END}) {
        heard.clear();
        control();
        const Weak<DraggableInteractiveObject> controller = dio;
        // The running drag has to keep its controller to the end. The click afterwards must add no
        // event, since by then the controller is gone.
        dio->addEventListener(type, stage(), [this] { dio.reset(); });
        drag(box, position() + Point{50, 50}, {}, 1);
        click(box);
        EXPECT_THAT(heard, ElementsAre("dragStart", "dragMove", "dragEnd")) << type.text;
        EXPECT_FALSE(controller);
    }
}

TEST_F(DragTest, ADragThatNeverEndsGoesWithTheRun)
{
    control();
    press(box);
    const Weak<DraggableInteractiveObject> controller = dio;
    dio.reset();
    // No release ever comes, so the end of the run has to free what the unfinished drag still
    // holds.
    restart();
    EXPECT_FALSE(controller);
}

} // namespace
} // namespace velmora
