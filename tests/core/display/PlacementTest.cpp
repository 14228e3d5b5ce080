/*
 * Checks where objects end up when create and setProps align them in a parent, how a composite
 * relates to its main shape, and how a group reports its extremes. The Placement tests share an
 * undrawn room whose nominal 100 by 100 comes from its draw size, and cornerOf reads positions in
 * the room's coordinates. Two local classes feed the special cases: Shadowed draws more than its
 * main shape, and Holder places something while it is being configured.
 */
#include "core/display/DrawComposite1.h"
#include "tests/core/display/Block.h"
#include "tests/support/Logs.h"

namespace velmora {
namespace {

/// A composite with a shadow that hangs out to the right of its main shape.
class Shadowed : public DrawComposite1 {
public:
    void draw() override
    {
        // Clearing first keeps a redraw from stacking shadows, and adding the shape after the
        // shadow puts it on top.
        removeChildren();
        DisplayObject1::create<Block>(this, {{"x", 6}, {"drawWidth", drawWidth()}, {"drawHeight", drawHeight()}});
        addChild(shape());
        shape()->setProps(shapeInit());
    }
};

/// Places a part of its own while it is configured, and never itself.
class Holder : public Sprite1 {
public:
    void setProps(const Bag&, bool, Align, VAlign) override
    {
        DisplayObject1::place(DisplayObject1::create<Block>(this));
    }
};

struct Placement : testing::Test {
    Point cornerOf(const Ref<DisplayObject>& object) const { return object->getBounds(room).topLeft(); }

    Ref<Block> room = DisplayObject1::create<Block>(nullptr, {{"drawWidth", 100}, {"drawHeight", 100}}, false);
    Bag small{{"drawWidth", 40}, {"drawHeight", 20}, {"drawOffsetX", -5}, {"x", 12}, {"y", 9}};
};

TEST_F(Placement, AlignsTheBoundsInTheNominalSize)
{
    // With a 40 by 20 block, centre is (100 - 40) / 2 = 30, bottom is 100 - 20 = 80, and
    // ExtremeLeft puts it wholly outside at -40. Align::None keeps x 12, so the corner is 12 - 5 =
    // 7.
    const struct {
        Align align;
        VAlign vAlign;
        Point corner;
    } cases[] = {{Align::Centre, VAlign::Middle, {30, 40}},
                 {Align::Left, VAlign::Bottom, {0, 80}},
                 {Align::Right, VAlign::Top, {60, 0}},
                 {Align::ExtremeLeft, VAlign::None, {-40, 9}},
                 {Align::None, VAlign::Middle, {7, 40}}};
    for (const auto& [align, vAlign, corner] : cases)
        EXPECT_EQ(cornerOf(DisplayObject1::create<Block>(room, small, true, align, vAlign)), corner);

    const auto block = DisplayObject1::create<Block>(room, small);
    // The trailing 200 replaces the room's width but not its height: 200 - 40 = 160 and 100 - 20 =
    // 80.
    block->setProps({}, true, Align::Right, VAlign::Bottom, 200);
    EXPECT_EQ(cornerOf(block), (Point{160, 80}));
}

TEST_F(Placement, CreationAlignsWhatDidNotAlignItselfUnlessAnythingWasPlaced)
{
    // An empty sprite has no width, so centring shifts it by 50 and x 3 becomes 53; the top adds 0
    // to y 4.
    const auto empty = DisplayObject1::create<Sprite1>(room, {{"x", 3}, {"y", 4}}, true, Align::Centre, VAlign::Top);
    EXPECT_EQ((Point{empty->x(), empty->y()}), (Point{53, 4}));
    EXPECT_EQ(DisplayObject1::create<Holder>(room, {}, true, Align::Right)->x(), 0);
}

TEST_F(Placement, CreationTakesAClassChosenAtRunTime)
{
    const Ref<Draw1> made = DisplayObject1::create<Draw1>(classOf<Block>(), room, small, true, Align::Left);
    EXPECT_EQ(cornerOf(made), (Point{0, 9}));

    const TraceLog log;
    // Sprite1 is not a Block, so nothing is returned or added; the one child in the room is the
    // block made above.
    EXPECT_FALSE(DisplayObject1::create<Block>(classOf<Sprite1>(), room));
    EXPECT_EQ(room->numChildren(), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Placement, ACompositeIsAlignedByItsMainShapeAndInsetByItsOutline)
{
    const Bag bag{{"drawWidth", 40}, {"drawHeight", 20}, {"outlineThickness", 2}};
    const auto composite = DisplayObject1::create<Shadowed>(room, bag, true, Align::Right, VAlign::Top);
    // The outline of 2 insets the shape by 1, so its right edge is at 100 - 1 = 99 and its left at
    // 99 - 42 = 57. The shadow, 6 further right, does not count.
    EXPECT_EQ(composite->shape()->getBounds(room), (Rectangle{57, 1, 42, 22}));

    // With this flag the whole composite is measured, shadow included, so now its outermost edge
    // ends at 99.
    composite->setProps({{"reportActualDimensions", true}}, true, Align::Right, VAlign::Top);
    EXPECT_EQ(composite->getBounds(room).right(), 99);

    const auto bare = DisplayObject1::create<Shadowed>(room, {}, true, Align::Right, VAlign::Top);
    EXPECT_EQ(cornerOf(bare->shape()), (Point{50, 0}));
}

TEST(Composite, KeepsItsSizeInItsShapeBag)
{
    const auto composite = make<DrawComposite1>();
    composite->setDrawWidth(120);
    composite->setShapeInit({{"fillColour", 3}, {"outlineThickness", 4}});
    EXPECT_EQ(composite->shape()->drawWidth(), 120);
    EXPECT_EQ(composite->outlineThickness(), 4);

    const auto copy = composite->clone<DrawComposite1>(nullptr, {{"drawWidth", 60}}, false);
    EXPECT_EQ(copy->shapeInit()["fillColour"], 3);
    EXPECT_EQ(copy->shapeInit()["drawWidth"], 60);
    EXPECT_EQ(composite->shapeInit()["drawWidth"], 120);
}

TEST(Composite, FallsBackOnItsShapeBagAndChangesOnlyWhatDiffers)
{
    const auto composite = make<DrawComposite1>();
    EXPECT_EQ(composite->drawWidth(), 50);
    composite->setDrawWidth(50);
    EXPECT_FALSE(composite->shapeInit().has("drawWidth")) << "the kept width was already 50";

    composite->shape()->set("outlineThickness", 0);
    EXPECT_TRUE(isnan(composite->outlineThickness()));
    composite->setShapeInit({{"outlineThickness", 2}});
    EXPECT_EQ(composite->outlineThickness(), 2);

    composite->setOutlineThickness(NaN);
    EXPECT_TRUE(isnan(composite->shapeInit()["outlineThickness"].toNumber())) << "not a number always differs";
}

TEST(Composite, IsGreyedOutOnceWhileDisabled)
{
    const auto composite = make<DrawComposite1>();
    composite->setEnabled(false);
    // The second call must change nothing: darkening twice would multiply 0.18 by itself.
    composite->setEnabled(false);
    EXPECT_EQ(composite->colorTransform(), (ColorTransform{0.18, 0.18, 0.18, 1, 100, 100, 100, 0}));
    EXPECT_FALSE(composite->mouseChildren());

    composite->setEnabled(true);
    EXPECT_EQ(composite->colorTransform(), ColorTransform{});
    EXPECT_TRUE(composite->mouseEnabled());
}

TEST_F(Placement, AGroupNamesTheMembersAtItsExtremes)
{
    std::vector<Ref<Block>> members;
    // Each block is 50 by 50, so the group is 150 by 250. On a tie the first member wins: 0 among
    // those at the top, 1 over 2 at x 60, 3 over 5 at the left. Member 4 is nearest the corner,
    // with 20 * 20 + 20 * 20 = 800.
    for (const Point at : {Point{100, 0}, {60, 0}, {60, 0}, {0, 200}, {20, 20}, {0, 90}})
        members.push_back(DisplayObject1::create<Block>(room, {{"x", at.x}, {"y", at.y}}));
    const GroupBounds group = DisplayObject1::getGroupBoundsExtended(nullptr, members);

    EXPECT_EQ((Point{group.width, group.height}), (Point{150, 250}));
    EXPECT_EQ((Point{group.centre, group.middle}), (Point{75, 125}));
    EXPECT_EQ(group.objectAtTop, members[0]);
    EXPECT_EQ(group.objectAtContentRight, members[0]);
    EXPECT_EQ(group.objectAtTopLeftmost, members[1]);
    EXPECT_EQ(group.objectAtTopLeftmostBounds.x, 60);
    EXPECT_EQ(group.objectAtLeft, members[3]);
    EXPECT_EQ(group.objectAtTopLeftCorner, members[4]);
    EXPECT_EQ(group.squaredDistanceToTopLeft, 800);

    const GroupBounds none = DisplayObject1::getGroupBoundsExtended(nullptr, {});
    EXPECT_TRUE(isnan(none.width) && isnan(none.height) && isnan(none.centre) && isnan(none.middle));
    EXPECT_EQ(none.squaredDistanceToTopLeft, std::numeric_limits<double>::max());

    // Distance is measured from the group's own corner, so a lone member at 20,20 gives 0, not
    // 800.
    const GroupBounds one = DisplayObject1::getGroupBoundsExtended(nullptr, {members[4]});
    EXPECT_EQ(one.squaredDistanceToTopLeft, 0);
    for (const Ref<DisplayObject>& member : {one.objectAtTopLeftmost, one.objectAtBottom, one.objectAtRight,
                                             one.objectAtContentTop, one.objectAtTopLeftCorner})
        EXPECT_EQ(member, members[4]);
}

} // namespace
} // namespace velmora
