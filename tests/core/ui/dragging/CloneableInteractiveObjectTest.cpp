/*
 * Plays whole clone gestures: a press on the cloner makes a copy, a drag carries it through the
 * air sprite, and the release lands it. The fixture logs the clone events and, once clone_drag
 * hands over the copy's own drag controller, that controller's dragStart and dragEnd in the same
 * list, so one check covers the order of six names. The tests then change where the copy lands,
 * who moves it first, and at which moment the cloner or its palette disappears.
 */
#include "core/ui/dragging/CloneableInteractiveObject.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class CloneTest : public StageTest {
protected:
    CloneTest()
    {
        // At half scale the 120 by 80 item covers 60 by 40 on the stage, from (180, 130) to (240,
        // 170).
        palette->assign({{"x", 180}, {"y", 130}, {"scaleX", 0.5}, {"scaleY", 0.5}});
        // The workspace doubles what it holds, so a copy that keeps its apparent size must land at
        // scale 0.5 / 2 = 0.25.
        workspace->assign({{"x", 300}, {"scaleX", 2}, {"scaleY", 2}});
        const auto item = DisplayObject1::create<Rectangle1>(palette, {{"drawWidth", 120}, {"drawHeight", 80}});
        controller = CloneableInteractiveObject::createCloner(
            {{"cloner", item}, {"cloneDraggingTarget", air}, {"cloneTarget", workspace}});
        // As a drawer's palette does, this one hears the controller on its own behalf.
        for (const auto type :
             {CloneEvent::CLONE_START, CloneEvent::CLONE_DRAG, CloneEvent::CLONE_LANDING, CloneEvent::CLONE_END})
            controller->addEventListener(type, palette, [this](CloneEvent& event) { hear(event); });
    }

    // Checks the hand-over while logging it: up to clone_end the copy sits in air and has a drag
    // controller, and at clone_end it has left air and the controller is null.
    void hear(CloneEvent& event)
    {
        heard.push_back(event.type());
        copy = event.clonedObject;
        EXPECT_TRUE(event.cloner);
        EXPECT_EQ(!event.draggableInteractiveObject, event.type() == CloneEvent::CLONE_END);
        EXPECT_EQ(copy->parent() == air, event.type() != CloneEvent::CLONE_END);
        if (event.dragEvent)
            dragStartX = event.dragEvent->startDragObjectGlobalX;
        if (event.type() != CloneEvent::CLONE_DRAG)
            return;
        // clone_drag comes before dragStart, so listeners added here hear both ends of the drag.
        for (const auto type : {DragEvent::DRAG_START, DragEvent::DRAG_END})
            event.draggableInteractiveObject->addEventListener(type, air,
                                                               [this](Event& drag) { heard.push_back(drag.type()); });
    }

    void expectWholeGesture() const
    {
        EXPECT_THAT(heard,
                    ElementsAre("clone_start", "clone_drag", "dragStart", "dragEnd", "clone_landing", "clone_end"));
    }

    Rectangle copyOnStage() const { return copy->getBounds(stage().get()); }

    Ref<Sprite> workspace = add<Sprite>();
    Ref<Sprite> palette = add<Sprite>();
    Ref<Sprite> air = add<Sprite>();
    // Weak, so that a test can see the controller go; a strong reference would keep it alive past
    // its cloner.
    Weak<CloneableInteractiveObject> controller;
    std::vector<std::string> heard;
    Ref<DisplayObject> copy;
    double dragStartX = NaN;
};

TEST_F(CloneTest, ACopyIsCentredUnderThePointerAndLandsAtTheSameApparentSize)
{
    // The press misses the item's centre at (210, 150), yet the copy is centred on it: 200 - 60 /
    // 2 = 170 and 150 - 40 / 2 = 130.
    press({200, 150});
    EXPECT_EQ(copyOnStage(), (Rectangle{170, 130, 60, 40}));
    move({500, 300});
    release();

    expectWholeGesture();
    EXPECT_EQ(copy->parent(), workspace);
    EXPECT_EQ(copy->scaleX(), 0.25);
    EXPECT_EQ(copyOnStage(), (Rectangle{470, 280, 60, 40}));

    drag(copy, {700, 500});
    EXPECT_EQ(copyOnStage().x, 470) << "the landed copy has no controller";
}

TEST_F(CloneTest, TheDragStartsFromWhereAListenerPutTheCopy)
{
    controller->addEventListener(CloneEvent::CLONE_DRAG, air, [](CloneEvent& event) { event.clonedObject->setX(7); });
    // Without a target the copy ends up in the cloner's own palette.
    controller->setCloneTarget(nullptr);
    // Cloning is on already; enabling it again must not make the gesture report twice.
    controller->enableCloning();
    click({200, 150});

    expectWholeGesture();
    EXPECT_EQ(dragStartX, 7);
    EXPECT_EQ(copy->parent(), palette);
}

TEST_F(CloneTest, ADragOutlivesThePaletteThatStartedIt)
{
    press({200, 150});
    const Weak<Sprite> oldPalette = palette;
    palette->removeChildren();
    palette->removeFromParent();
    // The fixture's own reference goes while the button is still down, so the rest of the gesture
    // has to run without it.
    palette.reset();
    advanceFrames(2);
    move({500, 300});
    release();

    expectWholeGesture();
    EXPECT_EQ(copy->parent(), workspace);
    EXPECT_EQ(copyOnStage().centre(), (Point{500, 300}));
    EXPECT_FALSE(oldPalette);
    EXPECT_FALSE(controller);
}

TEST_F(CloneTest, TheClonerMayBeDestroyedInsideItsOwnEvent)
{
    controller->addEventListener(CloneEvent::CLONE_START, air, [this] { palette->removeChildren(); });
    drag({200, 150}, {500, 300});

    expectWholeGesture();
    EXPECT_EQ(copy->parent(), workspace);
    EXPECT_FALSE(controller);
}

TEST_F(CloneTest, ThePaletteMayBeDroppedInsideAnyEventOfTheGesture)
{
    const EventType<CloneEvent> cloneTypes[] = {CloneEvent::CLONE_START, CloneEvent::CLONE_DRAG,
                                                CloneEvent::CLONE_LANDING, CloneEvent::CLONE_END};
    const EventType<DragEvent> dragTypes[] = {DragEvent::DRAG_START, DragEvent::DRAG_MOVE, DragEvent::DRAG_END};
    const auto dropPalette = [this] {
        // DRAG_MOVE may come more than once in a drag, and after the first the palette is already
        // null.
        if (!palette)
            return;
        palette->removeChildren();
        palette->removeFromParent();
        palette.reset();
    };
    const auto rebuildPalette = [this, &cloneTypes] {
        // This palette is neither moved nor scaled, so the item spans (0, 0) to (120, 80) and a
        // press at (60, 40) hits its centre.
        palette = add<Sprite>();
        const auto item = DisplayObject1::create<Rectangle1>(palette, {{"drawWidth", 120}, {"drawHeight", 80}});
        controller = CloneableInteractiveObject::createCloner(
            {{"cloner", item}, {"cloneDraggingTarget", air}, {"cloneTarget", workspace}});
        for (const auto type : cloneTypes)
            controller->addEventListener(type, palette, [this](CloneEvent& event) { hear(event); });
    };

    dropPalette();
    // Moments 0 to 3 pick a clone event and 4 to 6 a drag event; moment 5, for example, gives
    // dragTypes[5 - 4], which is DRAG_MOVE.
    for (std::size_t moment = 0; moment < std::size(cloneTypes) + std::size(dragTypes); ++moment) {
        SCOPED_TRACE(moment);
        rebuildPalette();
        heard.clear();
        const Weak<Sprite> oldPalette = palette;
        if (moment < std::size(cloneTypes)) {
            controller->addEventListener(cloneTypes[moment], air, dropPalette);
        } else {
            const auto type = dragTypes[moment - std::size(cloneTypes)];
            // The drag controller is made during the gesture, so its listener has to be added from
            // a clone event that precedes dragStart.
            controller->addEventListener(CloneEvent::CLONE_DRAG, air, [this, type, dropPalette](CloneEvent& event) {
                event.draggableInteractiveObject->addEventListener(type, air, dropPalette);
            });
        }
        drag({60, 40}, {500, 300}, {}, 2);

        expectWholeGesture();
        EXPECT_EQ(copy->parent(), workspace);
        EXPECT_EQ(copyOnStage().centre(), (Point{500, 300}));
        EXPECT_FALSE(oldPalette);
        EXPECT_FALSE(controller);
        // Taken out so that the next round starts without a landed copy in the workspace.
        copy->removeFromParent();
    }
}

} // namespace
} // namespace velmora
