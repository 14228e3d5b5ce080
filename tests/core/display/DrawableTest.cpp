/*
 * Checks on a stage how drawable objects take properties from bags, paint, describe and clone
 * themselves, and answer for scale and pointer. Objects are mostly made by create, which applies a
 * bag and draws once; Block counts its draws, so a test can tell a redraw from a mere move. A
 * Block with no size given is 50 by 50, and several expected numbers rest on that.
 */
#include "tests/core/display/Block.h"
#include "tests/support/Literal.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Drawable = StageTest;

std::vector<std::string> keysOf(const Bag& bag)
{
    std::vector<std::string> keys;
    for (const Field& field : bag)
        keys.push_back(field.key);
    return keys;
}

TEST_F(Drawable, PaintsItsFillType)
{
    const auto block = DisplayObject1::create<Block>(stage(), {{"drawHeight", 100}});
    EXPECT_EQ(pixel({25, 0}), 0xEEEEEEu);

    block->setProps({{"fillType", "gradient"}, {"fillColour", 0}});
    // The ramp for colour 0 starts near 0x66 at the top, is at half of that, 0x33, by y 39, and
    // has reached 0 at y 80, before the bottom of the box at 100.
    EXPECT_NEAR(pixel({25, 0}) & 0xFF, 0x66, 2);
    EXPECT_NEAR(pixel({25, 39}) & 0xFF, 0x33, 2);
    EXPECT_EQ(pixel({25, 80}), 0u);

    block->setProps({{"fillType", "none"}, {"outlineThickness", 4}, {"outlineColour", 0xFF0000}});
    // Without a fill the stage shows through as white. The outline of 4 straddles the right edge
    // at x 50, so it covers 48 to 52.
    EXPECT_EQ(pixel({25, 50}), 0xFFFFFFu);
    EXPECT_EQ(pixel({50, 50}), 0xFF0000u);
}

TEST_F(Drawable, AOneOffRecordServesOneDrawing)
{
    const auto block = DisplayObject1::create<Block>(stage());
    block->startDraw(false, {}, BeginFillArray{0x0000FF});
    block->graphics().drawRect(60, 0, 10, 10);
    block->endDraw();

    EXPECT_EQ(pixel({65, 5}), 0x0000FFu);
    EXPECT_EQ(pixel({5, 5}), 0xEEEEEEu);
    EXPECT_EQ(block->beginFillArray().color, 0xEEEEEEu);
}

TEST_F(Drawable, BadKeysAndValuesAreSkipped)
{
    const FaultLog faults;
    const auto block = DisplayObject1::create<Block>(nullptr, {{"fillType", "plaid"}, {"nonsense", 1}, {"x", 4}});

    EXPECT_EQ(block->fillType(), FillType::Solid);
    EXPECT_EQ(block->x(), 4);
    // Two entries are bad but one line is logged, and the valid x after them is still applied.
    EXPECT_EQ(faults.lines.size(), 1u);
}

TEST_F(Drawable, DescribesItselfByWhatDiffersFromANewOne)
{
    const auto block = make<Block>();
    EXPECT_THAT(keysOf(block->getInitObj()), ElementsAre("lineStyleArrayInit", "beginFillArrayInit",
                                                         "beginGradientFillArrayInit", "createGradientBoxArrayInit"));

    block->setX(10);
    block->marks.push(3);
    const Bag changed = block->getInitObj();
    EXPECT_EQ(changed["x"], 10);
    EXPECT_EQ(changed["marks"].toText(), "1,2,3");
    EXPECT_FALSE(changed["marks"].list().sameAs(block->marks));

    EXPECT_FALSE(block->toObject().has("childIndex"));
    stage()->addChild(block);
    EXPECT_EQ(block->toObject()["childIndex"], 0);
    EXPECT_EQ(block->toObject()["drawWidth"], 50);
}

TEST_F(Drawable, ACloneLooksTheSameIsDrawnOnceAndSharesNoStyle)
{
    const auto source = DisplayObject1::create<Block>(
        nullptr, {{"drawWidth", 80}, {"outlineThickness", 2}, {"solidFillAlpha", 0.5}, {"fillColour", 9}, {"x", 3}});
    const Ref<Block> copy = source->clone<Block>(stage(), {{"x", 7}});

    // Half the outline of 2 lies outside each edge: 7 - 1 = 6, 0 - 1 = -1, 80 + 2 = 82 and 50 + 2
    // = 52.
    EXPECT_EQ(copy->getBounds(stage()), (Rectangle{6, -1, 82, 52}));
    EXPECT_EQ(copy->createGradientBoxArray().width, 80);
    EXPECT_EQ(copy->fillColour(), 9u);
    EXPECT_EQ(copy->drawings, 1);

    // The first copy is changed before the second is made, so a shared style would show up as 0.25
    // or 5 in the second.
    copy->setProps({{"solidFillAlpha", 0.25}, {"outlineThickness", 5}});
    const auto second = source->clone(nullptr, {}, true, Align::Right, VAlign::Bottom);
    EXPECT_EQ(second->solidFillAlpha(), 0.5);
    EXPECT_EQ(second->outlineThickness(), 2);
    EXPECT_EQ(second->x(), 3);
}

TEST_F(Drawable, ACloneKeepsItsApparentSizeAtAnyTurn)
{
    const auto palette = DisplayObject1::create<Sprite1>(stage(), {{"scaleX", 0.5}, {"scaleY", 0.5}});
    const auto workspace = DisplayObject1::create<Sprite1>(stage(), {{"scaleX", 2}, {"scaleY", 2}});
    for (const double rotation : {0, 30, 45, 90, 180}) {
        const auto source = DisplayObject1::create<Block>(palette, {{"scaleX", -1}, {"rotation", rotation}});
        const auto copy = source->clone(workspace, {}, true, Align::None, VAlign::None, true);
        // 0.5 / 2 = 0.25 makes up for the change of parent scale, and the minus sign must stay on
        // x even at 180 degrees.
        EXPECT_NEAR(copy->scaleX(), -0.25, 1e-9) << rotation;
        EXPECT_NEAR(copy->scaleY(), 0.25, 1e-9) << rotation;
    }
}

TEST_F(Drawable, TheEffectiveScaleIsTheLengthOfEachAxisOnTheStage)
{
    const auto turned = DisplayObject1::create<Sprite1>(stage(), {{"scaleX", 2}, {"scaleY", 3}, {"rotation", 45}});
    // A mirror on x with a turn of 180 gives the same matrix as a mirror on y alone, yet the sign
    // is expected on x: 2 * -1 = -2 on the stage.
    const struct {
        Bag bag;
        EffectiveScale onStage;
        EffectiveScale inParent;
    } cases[] = {{{}, {2, 3}, {1, 1}},
                 {{{"scaleY", -0.5}}, {2, -1.5}, {1, -0.5}},
                 {{{"scaleX", -1}, {"rotation", 180}}, {-2, 3}, {-1, 1}},
                 {{{"scaleX", 0}}, {0, 3}, {0, 1}}};
    for (const auto& [bag, onStage, inParent] : cases) {
        const auto block = DisplayObject1::create<Block>(turned, bag);
        const EffectiveScale seen = block->effectiveStageScale();
        const EffectiveScale relative = Sprite1::getEffectiveScale(block, turned);
        EXPECT_NEAR(seen.scaleX, onStage.scaleX, 1e-9) << literal(bag);
        EXPECT_NEAR(seen.scaleY, onStage.scaleY, 1e-9) << literal(bag);
        EXPECT_NEAR(relative.scaleX, inParent.scaleX, 1e-9) << literal(bag);
        EXPECT_NEAR(relative.scaleY, inParent.scaleY, 1e-9) << literal(bag);
    }
}

TEST_F(Drawable, SelectiveAssignmentRedrawsOnlyForMoreThanAMove)
{
    const auto block = DisplayObject1::create<Block>();
    // Neither entry counts as a change: 0.0005 is within the tolerance for a move, though 0.002 is
    // not, and the text 50 equals the width.
    EXPECT_FALSE(block->setPropsSelective({{"x", 0.0005}, {"drawWidth", "50"}}).madeChange);

    const SelectiveChange moved = block->setPropsSelective({{"x", 0.002}});
    EXPECT_TRUE(moved.madeChange);
    EXPECT_FALSE(moved.madeNonMCPropChange);
    EXPECT_EQ(block->drawings, 1);

    const SelectiveChange resized = block->setPropsSelective({{"y", 9}, {"drawWidth", 50.0005}});
    // Both y and the width changed, but only the width is listed, and it redraws. The 0.0005 that
    // x ignored is enough for a size.
    EXPECT_THAT(keysOf(resized.propsChanged), ElementsAre("drawWidth"));
    EXPECT_EQ(block->drawings, 2);
}

TEST_F(Drawable, EnforcingThePointerOpensEveryAncestor)
{
    const auto outer = DisplayObject1::create<Sprite1>(stage(), {{"mouseChildren", false}});
    const auto inner = DisplayObject1::create<Sprite1>(outer, {{"mouseChildren", false}});
    const auto block = DisplayObject1::create<Block>(inner);
    // The child covers the block at 5,5 and accepts the pointer, so the last check also shows that
    // the block is hit rather than its child.
    DisplayObject1::create<Block>(block, {{"mouseEnabled", true}});
    EXPECT_NE(stage()->pointerTargetAt({5, 5}), block);

    block->enforceMouseEnabling();
    EXPECT_EQ(stage()->pointerTargetAt({5, 5}), block);
}

TEST_F(Drawable, TheDebugTextOfTwoThatNameEachOtherEnds)
{
    const auto first = make<Block>();
    const auto second = DisplayObject1::create<Block>(nullptr, {{"partner", first}});
    // The two now point at each other, so a text that followed partners without noticing repeats
    // would never end.
    first->partner = second;

    EXPECT_THAT(first->toString(), StartsWith("Block.create({parent, \n{"));
    EXPECT_THAT(first->toString(), HasSubstr("Recursion"));
}

} // namespace
} // namespace velmora
