/*
 * Checks a tooltip that waits 750 ms after the pointer rolls onto its target, then shows itself
 * beside it until the pointer leaves or presses, or the target turns out to have moved. The
 * fixture lays a backdrop over a 600 by 400 stage, adds the target and the tip in that order, and
 * records the shown and hidden events. The tests then move the pointer and the clock.
 */
#include "core/text/ToolTip1.h"

#include "core/display/DisplayObject1.h"
#include "core/events/ToolTipEvent.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class ToolTip1Test : public StageTest {
protected:
    ToolTip1Test() : StageTest({.width = 600, .height = 400})
    {
        box({0, 0, 600, 400});
        target = box({300, 200, 100, 50});
        tip = DisplayObject1::create<ToolTip1>(stage(), {{"buttonTarget", target}, {"text", "Undo"}}, true,
                                               Align::Centre, VAlign::Bottom);
        for (const auto type : {ToolTipEvent::TOOLTIP_SHOWN, ToolTipEvent::TOOLTIP_HID})
            tip->addEventListener(type, tip, [this](const Event& event) { events.push_back(event.type()); });
    }

    Ref<Sprite> box(const Rectangle& place)
    {
        const auto sprite = add<Sprite>();
        sprite->graphics().beginFill(0xCCCCCC);
        sprite->graphics().drawRect(0, 0, place.width, place.height);
        sprite->assign({{"x", place.x}, {"y", place.y}});
        return sprite;
    }

    Ref<Sprite> target;
    Ref<ToolTip1> tip;
    std::vector<std::string> events;
};

TEST_F(ToolTip1Test, ShowsOnTopAfterTheDelayUntilThePointerLeavesOrPresses)
{
    // Added after the tip and so above it, which forces the tip to bring itself to the front when
    // it shows.
    box({0, 0, 10, 10});
    move(target);
    advance(749ms);
    // Leaving 1 ms early must cancel the wait, not just postpone it: nothing appears in the
    // following second.
    move({20, 20});
    advance(1s);
    EXPECT_TRUE(events.empty());

    move(target);
    advance(750ms);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(stage()->getChildAt(stage()->numChildren() - 1), tip);
    move({20, 20});
    EXPECT_FALSE(tip->visible());

    move(target);
    advance(750ms);
    // After a press the tip stays away, although the pointer still rests on the target for another
    // second.
    press(target);
    advance(1s);
    EXPECT_THAT(events, ElementsAre("tooltip_shown", "tooltip_hid", "tooltip_shown", "tooltip_hid"));
}

TEST_F(ToolTip1Test, AMovedOrReplacedTargetShowsNothing)
{
    tip->callRollOn();
    // Moving the target by one pixel during the wait is enough to call the tip off.
    target->setX(301);
    advance(1s);
    EXPECT_FALSE(tip->visible());

    move({350, 220});
    advance(1s);
    EXPECT_TRUE(tip->visible());
    target->setX(302);
    // The pointer is still over the target, which now spans 302 to 402; the tip hides because the
    // target is no longer where it was when the tip appeared.
    move({351, 220});
    EXPECT_FALSE(tip->visible());

    move({20, 20});
    tip->setButtonTarget(box({0, 0, 10, 10}));
    move(target);
    advance(1s);
    EXPECT_FALSE(tip->visible());
}

TEST_F(ToolTip1Test, AlignsToItsTargetAndStaysOnTheStage)
{
    // A new text aligns the tip to its target again, in place of the alignment in the stage made
    // at creation.
    tip->setText("Annuler");
    const double w = tip->width();
    const double h = tip->height();
    const auto expectAt = [&](const Bag& bag, Align align, VAlign vAlign, Point expected) {
        tip->setProps(bag, true, align, vAlign);
        EXPECT_NEAR(Point::distance({tip->x(), tip->y()}, expected), 0, 1e-9) << tip->x() << ", " << tip->y();
    };
    // 350 is the middle of the target: 300 + 100 / 2.
    EXPECT_DOUBLE_EQ(tip->x(), 350 - w / 2);
    expectAt({}, Align::Right, VAlign::Middle, {400 - w, 225 - h / 2});
    // ExtremeLeft places the tip wholly outside the target, one button size away from its left
    // edge.
    expectAt({}, Align::ExtremeLeft, VAlign::Top, {300 - w - SystemUtil::getButtonSize(), 200});
    // Offsets are added after aligning: 300 + 3, and the target's bottom edge at 250 + 40.
    expectAt({{"offsetX", 3}, {"offsetY", 40}}, Align::Left, VAlign::Bottom, {303, 290 - h});
    // This would land at (-1, -1) and is brought in to 5, 5. The next one would start at (599,
    // 399) and ends flush with the right and bottom edges, without such a margin.
    expectAt({{"offsetX", -301}, {"offsetY", -201}}, Align::Left, VAlign::Top, {5, 5});
    expectAt({{"offsetX", 299}, {"offsetY", 199}}, Align::Left, VAlign::Top, {600 - w, 400 - h});
    // A boundsTarget takes over from the button target for aligning.
    expectAt({{"offsetX", 0}, {"offsetY", 0}, {"boundsTarget", box({30, 40, 5, 5})}}, Align::Left, VAlign::Top,
             {30, 40});
}

TEST_F(ToolTip1Test, StartsHiddenOnPaleYellowAndFormatsItsWholeText)
{
    EXPECT_FALSE(tip->visible());
    EXPECT_TRUE(tip->border());
    EXPECT_EQ(tip->backgroundColor(), 0xFFFACDu);
    EXPECT_FALSE(tip->selectable());
    EXPECT_EQ(tip->getTextFormat()->size(), 10);
    EXPECT_DOUBLE_EQ(tip->x(), 300 - tip->width() / 2) << "the creation call aligns it in its parent";
    EXPECT_DOUBLE_EQ(tip->y(), 400 - tip->height());

    const auto large = DisplayObject1::create<ToolTip1>(
        stage(), {{"buttonTarget", target}, {"text", "Undo"}, {"fontSize", 16}, {"toolTipTextAlign", "right"}});
    EXPECT_EQ(large->getTextFormat()->size(), 16);
    EXPECT_EQ(large->getTextFormat()->align(), TextAlign::Right);
}

TEST_F(ToolTip1Test, KeepsTheDelayItWasMadeWith)
{
    // A delay given after creation has no effect, so the tip still needs the full 750 ms.
    tip->setProps({{"timeDelay", 100}});
    tip->callRollOn();
    advance(749ms);
    EXPECT_FALSE(tip->visible());
    advance(1ms);
    EXPECT_TRUE(tip->visible());
}

TEST_F(ToolTip1Test, ACloneHasNoTargetAndStaysWhereItIs)
{
    const auto copy = tip->clone(stage());
    copy->setText("Redo");
    // With no target to belong to, the copy neither moves when its text changes nor shows on a
    // roll-on.
    as<ToolTip1>(copy)->callRollOn();
    advance(1s);
    EXPECT_EQ(copy->x(), tip->x());
    EXPECT_FALSE(copy->visible());
}

} // namespace
} // namespace velmora
