/*
 * Plays presses and drags on a stage against the drag and clone controllers, then checks which
 * events they sent, in what order, and where the object or its copy ended up. The fixture supplies
 * a palette holding one 40 by 20 item, and its listener helper records event types and the latest
 * copy for the checks that follow. Listeners go on before the gesture, because the recorded list
 * is compared as a whole.
 */
#include "annotation/ui/dragging/CloneableInteractiveObject.h"
#include "annotation/ui/dragging/DraggableInteractiveObject.h"
#include "core/events/CloneEvent.h"
#include "core/older/draw/DisplayObject1.h"
#include "core/older/draw/shapes/Rectangle1.h"
#include "core/older/events/CloneEvent.h"
#include "core/older/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "tests/support/Boxes.h"
#include "tests/support/StageTest.h"

namespace velmora::older {
namespace {

class OlderControllersTest : public StageTest {
protected:
    void listenTo(const Ref<CloneableInteractiveObject>& controller)
    {
        // Every event heard overwrites the copy, so after a gesture it is the one carried by the
        // last event. Without dragging, the end event alone supplies it.
        for (const auto type : {CloneEvent::CLONE_DRAG, CloneEvent::CLONE_LANDING, CloneEvent::CLONE_END}) {
            controller->addEventListener(type, stage(), [this](const CloneEvent& event) {
                heard.emplace_back(event.type());
                copy = event.clonedObject;
            });
        }
    }

    Ref<Sprite> palette = add<Sprite>();
    Ref<Rectangle1> item = DisplayObject1::create<Rectangle1>(
        palette, {{"x", 100}, {"y", 100}, {"drawWidth", 40}, {"drawHeight", 20}, {"outlineThickness", NaN}});
    std::vector<std::string> heard;
    Ref<DisplayObject> copy;
};

TEST_F(OlderControllersTest, ADragReportsWhereTheObjectStartedAndWhereItIsNow)
{
    item->enforceMouseEnabling();
    const auto controller = DraggableInteractiveObject::create({{"dragger", item}});
    DragPayload last;
    controller->addEventListener(DragEvent::DRAG_END, stage(), [&last](const DragEvent& event) { last = event; });
    drag({110, 110}, {310, 210});
    // The pointer travels (200, 100), so the item goes from (100, 100) to (300, 200). The reported
    // places are the item's, not the pointer's.
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(last.startDragObjectGlobalX, 100);
    EXPECT_EQ(last.endDragObjectGlobalX, 300);
    EXPECT_EQ(last.endDragObjectGlobalY, 200);
}

TEST_F(OlderControllersTest, APressOnAPartDragsTheWholeAndADragMayOnlyBeReported)
{
    // On the stage the part spans (105, 105) to (115, 115), so the press at (110, 110) lands on
    // it.
    const auto part = DisplayObject1::create<Rectangle1>(
        item, {{"x", 5}, {"y", 5}, {"drawWidth", 10}, {"drawHeight", 10}, {"outlineThickness", NaN}});
    item->enforceMouseEnabling();
    const auto controller = DraggableInteractiveObject::create({{"dragger", item}});
    drag({110, 110}, {160, 130});
    EXPECT_EQ(item->x(), 150);
    EXPECT_EQ(item->y(), 120);

    controller->setMoveObjectWithMouse(false);
    std::vector<std::string> reports;
    for (const auto type : {DragEvent::DRAG_START, DragEvent::DRAG_MOVE, DragEvent::DRAG_END})
        controller->addEventListener(type, stage(),
                                     [&reports](const DragEvent& event) { reports.push_back(event.type()); });
    // The item has moved to (150, 120), so this press hits the part again. The drag's two steps
    // give the two move reports expected below.
    drag({160, 130}, {300, 300}, {}, 2);
    EXPECT_EQ(item->x(), 150);
    EXPECT_THAT(reports, testing::ElementsAre("dragStart", "dragMove", "dragMove", "dragEnd"));
}

TEST_F(OlderControllersTest, ACloningDragReportsInItsOrder)
{
    const auto controller = CloneableInteractiveObject::createCloner({{"cloner", item}});
    controller->addEventListener(CloneEvent::CLONE_DRAG, stage(), [this](const CloneEvent& event) {
        heard.emplace_back(event.type());
        // The drag controller is first reachable here, through the event. Its listeners still hear
        // the whole drag, since the clone event precedes the drag's start.
        for (const auto type : {DragEvent::DRAG_START, DragEvent::DRAG_MOVE, DragEvent::DRAG_END}) {
            event.draggableInteractiveObject->addEventListener(
                type, stage(), [this](const DragEvent& drag) { heard.emplace_back(drag.type()); });
        }
    });
    for (const auto type : {CloneEvent::CLONE_LANDING, CloneEvent::CLONE_END})
        controller->addEventListener(type, stage(),
                                     [this](const CloneEvent& event) { heard.emplace_back(event.type()); });
    drag({105, 105}, {300, 300}, {}, 2);
    EXPECT_THAT(heard, testing::ElementsAre("clone_drag", "dragStart", "dragMove", "dragMove", "dragEnd",
                                            "clone_landing", "clone_end"));
}

TEST_F(OlderControllersTest, ACoreCloneTypeHearsTheOlderEventWhichTakesOnlyTheOlderDragController)
{
    const auto controller = CloneableInteractiveObject::createCloner({{"cloner", item}});
    Ref<Event> heardEvent;
    // Takes the core event's text but the base Event as its type, so the listener accepts
    // whichever clone event class arrives under that name.
    const EventType<Event> coreCloneDrag{velmora::CloneEvent::CLONE_DRAG.text};
    controller->addEventListener(coreCloneDrag, stage(), [&](Event& event) { heardEvent = &event; });
    drag({105, 105}, {300, 300});

    const auto olderEvent = as<CloneEvent>(heardEvent);
    ASSERT_TRUE(heardEvent);
    ASSERT_TRUE(olderEvent);
    EXPECT_FALSE(is<velmora::CloneEvent>(heardEvent));
    EXPECT_TRUE(is<DraggableInteractiveObject>(olderEvent->draggableInteractiveObject));
    // The older event refuses the core drag controller and takes the older one; the core event in
    // turn refuses the older one.
    EXPECT_FALSE(olderEvent->trySet("draggableInteractiveObject", make<velmora::DraggableInteractiveObject>()));
    EXPECT_TRUE(olderEvent->trySet("draggableInteractiveObject", make<DraggableInteractiveObject>()));
    EXPECT_FALSE(make<velmora::CloneEvent>()->trySet("draggableInteractiveObject", make<DraggableInteractiveObject>()));
}

TEST_F(OlderControllersTest, ACopyLandsCentredOnThePointerAtItsSizeOnTheScreen)
{
    const auto target = add<Sprite>();
    target->setScaleX(2);
    target->setScaleY(2);
    listenTo(CloneableInteractiveObject::createCloner({{"cloner", item}, {"cloneTarget", target}}));
    drag({105, 105}, {400, 300});
    EXPECT_THAT(heard, testing::ElementsAre("clone_drag", "clone_landing", "clone_end"));
    EXPECT_EQ(copy->parent(), target);
    // Centred on the release at (400, 300), a 40 by 20 copy starts at (400 - 20, 300 - 10). The
    // target's scale of 2 must not show, or it would measure 80 by 40.
    EXPECT_EQ(copy->getBounds(stage().get()), (Rectangle{380, 290, 40, 20}));
}

TEST_F(OlderControllersTest, WithoutDraggingOneCopyAppearsBesideTheClonerAtTheRelease)
{
    listenTo(CloneableInteractiveObject::createCloner(
        {{"cloner", item}, {"makeCloneDraggable", false}, {"lockCentre", false}}));
    press(item);
    EXPECT_FALSE(copy);
    release();
    click({600, 600});
    EXPECT_THAT(heard, testing::ElementsAre("clone_end"));
    // The item's right edge is at 140, so the copy stands 4 pixels beside it and 2 pixels lower.
    EXPECT_EQ(copy->getBounds(stage().get()), (Rectangle{144, 102, 40, 20}));
}

TEST_F(OlderControllersTest, ACopysDragOutlivesThePaletteThatStartedIt)
{
    const auto air = add<Sprite>();
    const auto target = add<Sprite>();
    // Held weakly, like the palette and the cloner below, so that the test keeps none of them
    // alive and the last checks can see them gone.
    const Weak<CloneableInteractiveObject> controller = CloneableInteractiveObject::createCloner(
        {{"cloner", item}, {"cloneDraggingTarget", air}, {"cloneTarget", target}});
    listenTo(controller);
    const Weak<Sprite> oldPalette = palette;
    // A strong reference captured here would keep the palette alive through its own listener.
    controller->addEventListener(CloneEvent::CLONE_DRAG, stage(), [oldPalette] {
        oldPalette->removeChildren();
        oldPalette->removeFromParent();
    });
    const Weak<Rectangle1> cloner = item;
    palette.reset();
    item.reset();

    press({110, 110});
    advanceFrames(2);
    move({400, 300});
    release();
    EXPECT_THAT(heard, testing::ElementsAre("clone_drag", "clone_landing", "clone_end"));
    EXPECT_EQ(copy->parent(), target);
    EXPECT_EQ(copy->getBounds(stage().get()).centre(), (Point{400, 300}));
    EXPECT_FALSE(oldPalette);
    EXPECT_FALSE(cloner);
    EXPECT_FALSE(controller);
}

} // namespace
} // namespace velmora::older
