/*
 * Checks placement, measuring and hit testing of display objects. The first tests write positions,
 * scales, rotations and drawings and read back bounds worked out by hand. The later ones ask
 * points and boxes what they hit, either on one object or through the stage's search for a pointer
 * target. Several change an object after it has been measured or hit, so a result kept from before
 * the change would fail.
 */
#include "platform/display/Shape.h"
#include "tests/support/Boxes.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using GeometryTest = StageTest;

TEST_F(GeometryTest, PlacementIsStoredAsGivenAndRotationWraps)
{
    const auto box = addBox(stage(), {0, 0, 10, 20});
    box->assign({{"x", 0.123}, {"scaleX", -2}, {"scaleY", 0}, {"alpha", 100}, {"rotation", 270}});
    EXPECT_EQ(box->x(), 0.123);
    EXPECT_EQ(box->scaleX(), -2);
    EXPECT_EQ(box->alpha(), 100);
    EXPECT_EQ(box->rotation(), -90);
    // A vertical scale of 0 flattens the box, so its transform has no inverse; the conversion must
    // still give a finite number.
    EXPECT_TRUE(isfinite(box->globalToLocal({5, 5}).x));
    EXPECT_FALSE(box->hitTestPoint(0, 5, true));

    // Rotation wraps to a range that includes -180: -540 + 360 = -180. The NaN written to y leaves
    // it at 0. Mirrored by the scale of -2 and then turned half round, the box spans 0 to 20
    // across and -20 to 0 down, shifted by 0.123.
    box->assign({{"scaleY", 1}, {"rotation", -540}, {"y", NaN}});
    EXPECT_EQ(box->rotation(), -180);
    EXPECT_EQ(box->getBounds(stage()), (Rectangle{0.123, -20, 20, 20}));
}

TEST_F(GeometryTest, WritingASizeSetsTheScaleOfTheAxisThatLiesAlongIt)
{
    const auto box = addBox(stage(), {0, 0, 10, 20});
    // A width of 0 must not lose the way back: the next width is measured against the drawing's
    // own 10 units, so 30 / 10 = 3.
    box->setWidth(0);
    box->setWidth(30);
    EXPECT_EQ(box->scaleX(), 3);
    // After a quarter turn the box's 20-unit height lies along the width, so a width of 10 sets
    // scaleY to 10 / 20.
    box->setRotation(90);
    box->setWidth(10);
    EXPECT_EQ(box->scaleY(), 0.5);
    box->setRotation(30);
    box->setHeight(40);
    EXPECT_NEAR(box->height(), 40, 1e-9);

    // With nothing drawn there is no size to scale, so the scale stays 1 and the bounds are the
    // empty rectangle, not a point at x 7.
    const auto empty = add<Sprite>();
    empty->setX(7);
    empty->setWidth(50);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->getBounds(stage()), Rectangle{});
}

TEST_F(GeometryTest, BoundsTakeInStrokesAndUnseenPartsAndFollowEveryChange)
{
    const auto outer = add<Sprite>();
    const auto inner = addBox(outer, {10, 10, 20, 20}, 0, 0);
    EXPECT_EQ(outer->getBounds(outer), (Rectangle{10, 10, 20, 20}));

    const auto hidden = addBox(inner, {30, 0, 10, 10});
    // Neither hiding a child nor masking the parent shrinks the bounds: inner starts at 10 and the
    // hidden box ends at 10 + 30 + 10 = 50, giving a width of 40.
    hidden->setVisible(false);
    outer->setMask(addBox(stage(), {0, 0, 1, 1}));
    EXPECT_EQ(outer->width(), 40);

    // The stroke reaches 2 units past its line, so outer's bounds run from 8 to 62 down; getRect
    // leaves strokes out and gives 10 to 60. The moveTo draws nothing and so adds nothing.
    hidden->graphics().lineStyle(4);
    hidden->graphics().lineTo(0, 50);
    hidden->graphics().moveTo(900, 900);
    EXPECT_EQ(outer->getBounds(outer), (Rectangle{10, 8, 40, 54}));
    EXPECT_EQ(outer->getRect(outer), (Rectangle{10, 10, 40, 50}));

    inner->removeChild(hidden);
    const auto other = addBox(stage(), {4, 4, 1, 1});
    other->setScaleX(2);
    // Bounds are given in the other object's coordinates: x is (10 - 4) / 2 = 3 and the width 20 /
    // 2 = 10, while y is just 10 - 4 = 6.
    EXPECT_EQ(outer->getBounds(other), (Rectangle{3, 6, 10, 20}));
    inner->graphics().clear();
    EXPECT_EQ(outer->width(), 0);
}

TEST_F(GeometryTest, CurvesMeasureTight)
{
    const auto shape = add<Shape>();
    shape->graphics().lineStyle(0);
    // The curve peaks halfway at half the control point's height, 50. Counting the control point
    // itself would give 100.
    shape->graphics().curveTo(50, 100, 100, 0);
    EXPECT_NEAR(shape->height(), 50, 1e-9);

    shape->graphics().clear();
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(10, 10, 7);
    // A segment with a NaN coordinate is left out of the bounds, which stay those of the circle:
    // 10 - 7 = 3, and 14 across.
    shape->graphics().lineTo(NaN, 500);
    EXPECT_EQ(shape->getBounds(shape), (Rectangle{3, 3, 14, 14}));
}

TEST_F(GeometryTest, HitsGoByDrawnShape)
{
    const auto shape = add<Shape>();
    Graphics& pen = shape->graphics();
    pen.beginFill(0, 0);
    pen.drawCircle(50, 50, 50);
    // A second circle within the same fill cuts a hole, so (50, 50) misses while (50, 10) hits.
    // Zero alpha, in the fill or on the shape, does not stop hits.
    pen.drawCircle(50, 50, 20);
    pen.endFill();
    pen.lineStyle(10, 0, 0);
    pen.drawRect(200, 0, 100, 100);
    // Without caps the line ends exactly at x 400, so 398 misses, while (401, 54) is within half
    // the thickness of 10. The rectangle's outline likewise covers 195 to 205, so 196 hits and 194
    // does not.
    pen.lineStyle({.thickness = 10, .caps = CapsStyle::None});
    pen.moveTo(400, 50);
    pen.lineTo(450, 50);
    pen.lineStyle(0);
    pen.moveTo(500, 0);
    pen.lineTo(500, 100);
    shape->setAlpha(0);

    for (const Point on : {Point{50, 10}, {204, 50}, {196, 50}, {401, 54}, {500.3, 50}})
        EXPECT_TRUE(shape->hitTestPoint(on.x, on.y, true)) << on.x;
    for (const Point off : {Point{50, 50}, {5, 5}, {250, 50}, {194, 50}, {398, 50}, {498, 50}})
        EXPECT_FALSE(shape->hitTestPoint(off.x, off.y, true)) << off.x;
    // Without the third argument the bounding box decides, so the unfilled middle of the rectangle
    // counts.
    EXPECT_TRUE(shape->hitTestPoint(250, 50));
}

TEST_F(GeometryTest, BoxTestsUseTheStageAndCountTouching)
{
    const auto holder = add<Sprite>();
    // Doubled by its holder, first reaches x 20 on the stage and meets second only at the corner
    // (20, 10). That counts as a hit, and a gap of 0.01 ends it.
    holder->setScaleX(2);
    const auto first = addBox(holder, {0, 0, 10, 10});
    const auto second = addBox(stage(), {20, 10, 10, 10});
    EXPECT_TRUE(first->hitTestObject(second));
    EXPECT_TRUE(first->hitTestPoint(20, 10));
    EXPECT_FALSE(first->hitTestObject(add<Sprite>()));
    second->setX(20.01);
    EXPECT_FALSE(first->hitTestObject(second));
}

TEST_F(GeometryTest, DrawingThatTakesNoInputNeverHidesATarget)
{
    const auto workspace = addBox(stage(), {0, 0, 100, 100});
    const auto tile = addBox(workspace, {0, 0, 20, 20});
    const auto area = add<Sprite>();
    const auto sheet = addBox(area, {0, 0, 200, 200});
    // A Shape takes no pointer input, so although it lies above the tile, the tile is still found
    // at 10.
    addBox<Shape>(workspace, {0, 0, 50, 50});
    const auto targetAt = [&](double at) { return stage()->pointerTargetAt({at, at}); };

    EXPECT_EQ(targetAt(10), sheet);
    // A hit on a disabled child passes to its parent, area. Once area is disabled too, the search
    // goes on to what lies underneath, instead of stopping at a drawing that cannot answer.
    sheet->setMouseEnabled(false);
    EXPECT_EQ(targetAt(10), area);
    area->setMouseEnabled(false);
    EXPECT_EQ(targetAt(10), tile);
    EXPECT_EQ(targetAt(40), workspace);
    EXPECT_EQ(targetAt(150), stage());
    EXPECT_FALSE(targetAt(250));

    // With its children shut off, workspace answers in the tile's place.
    workspace->setMouseChildren(false);
    EXPECT_EQ(targetAt(10), workspace);
    workspace->setMouseEnabled(false);
    EXPECT_EQ(targetAt(10), stage());
}

TEST_F(GeometryTest, HiddenObjectsMaskedOffAreasAndMasksAreNotHit)
{
    const auto pane = add<Sprite>();
    const auto content = addBox(pane, {0, 0, 100, 100});
    const auto window = addBox(stage(), {50, 50, 100, 100});
    // Content covers 0 to 100 and the mask 50 to 150, so only 50 to 100 can be hit. At 120 there
    // is just the mask itself, which is no target while it serves as one.
    pane->setMask(window);
    EXPECT_EQ(stage()->pointerTargetAt({60, 60}), content);
    EXPECT_FALSE(stage()->pointerTargetAt({10, 10}));
    EXPECT_FALSE(stage()->pointerTargetAt({120, 120}));
    EXPECT_FALSE(content->hitTestPoint(10, 10, true));

    pane->setVisible(false);
    EXPECT_FALSE(stage()->pointerTargetAt({60, 60}));
    EXPECT_FALSE(content->hitTestPoint(60, 60, true));
    // Once released, the former mask is an ordinary target again.
    pane->setMask(nullptr);
    EXPECT_EQ(stage()->pointerTargetAt({60, 60}), window);
}

} // namespace
} // namespace velmora
