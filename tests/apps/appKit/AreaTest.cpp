#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/areas/App_AreaSliding.h"
#include "apps/appKit/areas/AreaScaleFitting.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Rectangle1.h"
#include "tests/support/KitTest.h"

namespace velmora {
namespace {

/// A started kit tool, with a layout of its own whose areas stand in a container of the root.
class AreaTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        holder = DisplayObject1::create<Sprite>(Ref<DisplayObjectContainer>(app));
        layout = make<App_AreaCollection>(Ref<App>(app));
    }

    /// An unscaled area of that drawn size, which does not fit itself to its contents.
    Ref<App_Area> area(double width, double height, const Bag& bag = {})
    {
        const auto made = DisplayObject1::create<App_Area>(
            holder, Bag{{"appTarget", Ref<App>(app)}, {"autoResize", false}, {"scaleable", "N"}}.with(bag));
        made->resize(width, height);
        return made;
    }

    Ref<App_Area> add(double width, double height, const App_AreaParameters& parameters, const Bag& bag = {})
    {
        const Ref<App_Area> made = area(width, height, bag);
        layout->appAreasArray().push_back({made, parameters});
        return made;
    }

    Point at(const Ref<App_Area>& placed) const { return {placed->x(), placed->y()}; }

    Ref<Sprite> holder;
    Ref<App_AreaCollection> layout;
};

TEST_F(AreaTest, AreasLineUpInTheirSlotsAndNarrowTheFreeRoom)
{
    const double width = app->appWidth();
    const double height = app->appHeight();
    const auto first = add(100, 40, {.relative = RelativeSlot::TopLeft, .xOffset = 5, .yOffset = 5});
    const auto second = add(60, 50, {.relative = RelativeSlot::TopLeft, .xOffset = 5, .yOffset = 5});
    const auto column = add(80, 100, {.align = Align::Left, .vAlign = VAlign::Top, .xOffset = 5, .yOffset = 70});
    const auto below = add(30, 30, {.relative = RelativeSlot::LeftTop, .xOffset = 5, .yOffset = 10});
    const auto ghost =
        add(500, 500, {.align = Align::Right, .vAlign = VAlign::Bottom}, {{"positionEffectsOthers", false}});
    layout->positionAreas();

    // The column at the top left ends the top row's left group, which the slot then continues.
    EXPECT_EQ(at(first), (Point{90, 5}));
    EXPECT_EQ(at(second), (Point{195, 5}));
    EXPECT_EQ(at(column), (Point{5, 70}));
    EXPECT_EQ(at(below), (Point{5, 180}));
    EXPECT_EQ(at(ghost), (Point{width - 500, height - 500}));
    // The top-left column only narrows the top; the slot below it narrows the left.
    EXPECT_EQ(layout->yHugTop(), 170);
    EXPECT_EQ(layout->xHugLeft(), 35);
    EXPECT_EQ(layout->xHugRight(), width);
    EXPECT_EQ(layout->yHugBottom(), height);

    // An area taken off the stage keeps its record, and is neither scaled nor placed.
    first->removeFromParent();
    first->setX(-1);
    layout->positionAreas();
    EXPECT_EQ(first->x(), -1);
    EXPECT_EQ(second->x(), 90);
    EXPECT_EQ(layout->appAreasArray().size(), 5U);
}

TEST_F(AreaTest, ACentredTopAreaGivesWayToTheRightGroupAndMiddleAreasStayBelowTheirColumnsTop)
{
    const double width = app->appWidth();
    const auto centre = add(400, 40, {.align = Align::Centre, .vAlign = VAlign::Top, .yOffset = 5});
    const auto rightTop = add(100, 350, {.align = Align::Right, .vAlign = VAlign::Top, .xOffset = 5, .yOffset = 5});
    const auto leftTop = add(100, 380, {.align = Align::Left, .vAlign = VAlign::Top});
    const auto rightMiddle =
        add(50, 200, {.align = Align::Right, .vAlign = VAlign::Middle, .xOffset = 5, .yOffset = 8});
    const auto leftMiddle = add(50, 200, {.align = Align::Left, .vAlign = VAlign::Middle, .yOffset = 8});
    const auto pusher = add(width / 2, 30, {.relative = RelativeSlot::TopRight, .xOffset = 4});
    layout->positionAreas();

    EXPECT_EQ(rightMiddle->y(), 355 + 8);
    EXPECT_EQ(leftMiddle->y(), 380);
    // The slot starts at the right group's left end, and the centred area moves to keep clear of the newcomer.
    EXPECT_EQ(pusher->x(), width - 105 - 4 - width / 2);
    EXPECT_EQ(centre->x() + centre->width(), pusher->x() - 4);
    EXPECT_EQ(rightTop->x(), width - 105);
    EXPECT_EQ(leftTop->y(), 0);
}

TEST_F(AreaTest, ACentredTopAreaSqueezedBetweenBothGroupsKeepsClearOfEachAndShrinksIntoTheRoom)
{
    const double width = app->appWidth();
    const auto right = add(500, 40, {.align = Align::Right, .vAlign = VAlign::Top, .xOffset = 5, .yOffset = 5});
    const auto centre =
        add(400, 40, {.align = Align::Centre, .vAlign = VAlign::Top, .xOffset = 5, .yOffset = 5}, {{"scaleable", "Y"}});
    const auto left = add(width / 2 - 100, 40, {.relative = RelativeSlot::TopLeft, .xOffset = 5, .yOffset = 5});
    layout->positionAreas();

    // The left group ends later than the right group pushed the centred area; it stands one offset clear of both.
    EXPECT_DOUBLE_EQ(centre->x(), left->x() + left->width() + 5);
    EXPECT_DOUBLE_EQ(centre->x() + centre->width(), right->x() - 5);
    EXPECT_LT(centre->appAreaScaleFactor(), 1);
    EXPECT_DOUBLE_EQ(centre->height(), 40 * centre->appAreaScaleFactor());
}

TEST_F(AreaTest, WorkspacesTakeTheirSpaceOrTheFreeRoom)
{
    add(200, 50, {.align = Align::Left, .vAlign = VAlign::Top});
    add(60, 300, {.align = Align::Right, .vAlign = VAlign::Middle});
    const auto margins = area(10, 10);
    const auto filling = area(10, 10);
    layout->appWorkspacesArray().push_back({margins,
                                            {.align = Align::Left,
                                             .vAlign = VAlign::Top,
                                             .xOffset = 5,
                                             .yOffset = 5,
                                             .spaceWidth = -10,
                                             .spaceHeight = -10}});
    layout->appWorkspacesArray().push_back(
        {filling, {.xOffset = 2, .yOffset = 3, .fillToHorizontalSpace = true, .fillToVerticalSpace = true}});
    layout->positionAreas();

    EXPECT_EQ(at(margins), (Point{5, 5}));
    EXPECT_EQ(margins->drawWidth(), app->appWidth() - 10);
    EXPECT_EQ(margins->drawHeight(), app->appHeight() - 10);
    EXPECT_EQ(at(filling), (Point{2, 53}));
    EXPECT_EQ(filling->drawWidth(), app->appWidth() - 60);
    EXPECT_EQ(filling->drawHeight(), app->appHeight() - 50);
}

TEST_F(AreaTest, ObjectsLineUpAwayFromTheAlignedEdge)
{
    const auto box = [](double width) {
        return DisplayObject1::create<Rectangle1>(nullptr, {{"drawWidth", width}, {"drawHeight", 20}});
    };
    const auto centred = area(200, 50, {{"align", "centre"}});
    const auto first = box(30);
    const auto second = box(40);
    centred->addChildObject(first);
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(centred->objectLayer()->x(), 85);
    centred->addChildObject(second);
    EXPECT_EQ(second->x(), 35);
    EXPECT_EQ(centred->objectLayer()->x(), 85 - 22.5);

    const auto right = area(200, 50, {{"align", "right"}, {"autoResize", true}});
    const auto older = box(30);
    const auto newer = box(40);
    right->addChildObject(older);
    right->addChildObject(newer);
    EXPECT_EQ(newer->x(), older->x() - 5 - 40);
    EXPECT_EQ(right->drawWidth(), 85);
    EXPECT_EQ(right->objectLayer()->getBounds(right).right(), 80);

    const auto empty = area(1, 1);
    empty->resize();
    EXPECT_EQ(empty->drawWidth(), 10);
    EXPECT_EQ(empty->drawHeight(), 10);
}

TEST_F(AreaTest, HowFarAnObjectLiesWithinTheBackground)
{
    const auto bin = area(100, 100);
    const auto object = [&](double x, double y, double side) {
        return DisplayObject1::create<Rectangle1>(holder,
                                                  {{"drawWidth", side}, {"drawHeight", side}, {"x", x}, {"y", y}});
    };
    // Corners and centre count a fifth each, and the border is inside.
    EXPECT_DOUBLE_EQ(bin->isWithin(object(80, 80, 40)), 0.4);
    EXPECT_DOUBLE_EQ(bin->isWithin(object(70, 30, 40)), 0.6);
    EXPECT_DOUBLE_EQ(bin->isWithin(object(10, 10, 40)), 1);
    EXPECT_DOUBLE_EQ(bin->isWithin(object(500, 10, 40)), 0);
    // Larger than the area and off its centre, it still covers some of it.
    const auto cover = object(-250, -100, 300);
    EXPECT_DOUBLE_EQ(bin->isWithin(cover), 0.5);
    // With a point of the object given, only that point counts.
    EXPECT_DOUBLE_EQ(bin->isWithin(object(90, 0, 40), 5, 5), 1);
    EXPECT_DOUBLE_EQ(bin->isWithin(object(90, 0, 40), 15, 5), 0);
    bin->backgroundLayer()->setVisible(false);
    EXPECT_DOUBLE_EQ(bin->isWithin(object(10, 10, 40)), 0);
}

/// The factor that an area of that size and those bounds is given on a 1000 by 600 stage.
struct Fitting {
    const char* name;
    Point size;
    Bag bounds;
    double rootFactor;
    double expected;
};

TEST_F(AreaTest, TheScaleFactorIsPulledIntoTheAreasShareOfTheStage)
{
    const Fitting cases[] = {
        {"tooWide", {300, 50}, {{"maxStageWidthPercent", 0.5}}, 2, 5.0 / 3},
        {"tooWideButCapped", {300, 50}, {{"maxStageWidthPercent", 0.5}, {"capScaleFactorOnMobile", true}}, 2, 1},
        {"fits", {300, 50}, {}, 1.25, 1.25},
        {"fullWidth", {250, 20}, {{"minStageWidthPercent", 1}, {"maxStageWidthPercent", 1}}, 0.7, 4},
        // Too wide and too tall: the height is brought in first, then the width as far as the height allows.
        {"widthFollowsTheHeight",
         {500, 400},
         {{"preferredDimension", "height"}, {"maxStageHeightPercent", 0.5}, {"maxStageWidthPercent", 0.2}},
         2,
         0.4},
        {"heightHoldsTheWidthBack",
         {500, 400},
         {{"preferredDimension", "height"},
          {"maxStageHeightPercent", 0.5},
          {"minStageHeightPercent", 0.3},
          {"maxStageWidthPercent", 0.2}},
         2,
         0.75},
        {"targetWidth", {100, 10}, {{"targetStageWidthPercent", 0.1}, {"maxStageWidthPercent", 0.3}}, 1, 3},
        {"pixelFloor", {100, 10}, {{"minStageWidthPixels", 200}}, 1, 2},
        {"unscaledKeepsItsFactor", {100, 10}, {{"scaleable", "N"}, {"appAreaScaleFactor", 1.5}}, 3, 1.5},
    };
    for (const Fitting& fitting : cases) {
        SCOPED_TRACE(fitting.name);
        const Ref<App_Area> fitted = area(fitting.size.x, fitting.size.y, Bag{{"scaleable", "Y"}}.with(fitting.bounds));
        fitScaleFactor(*fitted, fitting.rootFactor, {1000, 600});
        EXPECT_DOUBLE_EQ(fitted->appAreaScaleFactor(), fitting.expected);
    }
}

/// A drawer with its tab on the right, as the counting tools have it.
class DrawerAreaTest : public AreaTest {
protected:
    void SetUp() override
    {
        AreaTest::SetUp();
        drawer = DisplayObject1::create<App_AreaSliding>(holder, {{"appTarget", Ref<App>(app)},
                                                                  {"toggleSide", "right"},
                                                                  {"autoResize", false},
                                                                  {"repositionAreasOnSlide", false},
                                                                  {"drawWidth", 200},
                                                                  {"drawHeight", 400}});
        drawer->addEventListener(App_Event::APP_AREA_SLIDE_START, holder, [this] { ++starts; });
        drawer->addEventListener(App_Event::APP_AREA_SLID, holder, [this] { ++ends; });
    }

    double arrowScale() const { return drawer->toggle()->toggleArrow()->scaleX(); }

    Ref<App_AreaSliding> drawer;
    int starts = 0;
    int ends = 0;
};

TEST_F(DrawerAreaTest, AnInstantCloseIsOverAtOnceAndUnannounced)
{
    EXPECT_EQ(drawer->toggle()->x(), 200);
    drawer->closePanel(false, 0);
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_FALSE(drawer->slideInProgress());
    EXPECT_EQ(drawer->backgroundLayer()->x(), -200);
    EXPECT_EQ(drawer->toggle()->x(), 0);
    EXPECT_EQ(arrowScale(), -1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(app->allowInteraction());
}

TEST_F(DrawerAreaTest, APressOnTheTabSlidesForASecondWithoutInputAndIsAnnouncedOnce)
{
    click(drawer->toggle());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(drawer->slideInProgress());
    EXPECT_FALSE(app->allowInteraction());
    advance(500ms);
    const double halfway = drawer->backgroundLayer()->x();
    // Decelerating: more than half of the way is behind it at half the time.
    EXPECT_LT(halfway, -100);
    EXPECT_GT(halfway, -200);
    drawer->openPanel();
    drawer->adjustToggle();
    EXPECT_FALSE(drawer->isOpen());
    advance(600ms);
    EXPECT_FALSE(drawer->slideInProgress());
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_EQ(drawer->backgroundLayer()->x(), -200);
    EXPECT_EQ(drawer->toggle()->x(), 0);
    EXPECT_EQ(arrowScale(), -1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);

    // Resized while shut, it stays shut, and opening shows its contents again.
    drawer->resize(220, 400);
    EXPECT_FALSE(drawer->objectLayer()->visible());
    EXPECT_EQ(drawer->toggle()->x(), 0);
    EXPECT_EQ(arrowScale(), -1);
    drawer->openPanel(true, 0.5);
    advance(600ms);
    EXPECT_TRUE(drawer->objectLayer()->visible());
    EXPECT_EQ(drawer->backgroundLayer()->x(), 0);
    EXPECT_EQ(drawer->toggle()->x(), 220);
    EXPECT_EQ(arrowScale(), 1);
    EXPECT_EQ(ends, 2);
}

// A drawer whose contents change, as when fewer things are offered in it, keeps its tab at the middle of its edge,
// open or shut.
TEST_F(DrawerAreaTest, TheTabStaysAtTheMiddleOfItsEdgeAsTheDrawerChangesSize)
{
    const auto expectTabInTheMiddle = [this](double height) {
        EXPECT_EQ(drawer->toggle()->y(), (height - drawer->toggleHeight()) / 2) << height;
        EXPECT_EQ(drawer->toggle()->x(), drawer->isOpen() ? 200 : 0) << height;
    };
    for (const double height : {300, 240}) {
        drawer->resize(200, height);
        expectTabInTheMiddle(height);
    }
    drawer->closePanel(false, 0);
    drawer->resize(200, 180);
    expectTabInTheMiddle(180);
    EXPECT_EQ(arrowScale(), -1);
    drawer->openPanel(true, 0.5);
    advance(600ms);
    expectTabInTheMiddle(180);
}

} // namespace
} // namespace velmora
