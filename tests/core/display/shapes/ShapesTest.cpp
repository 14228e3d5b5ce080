/*
 * Draws shapes from property bags and checks their bounds, painted pixels and derived values,
 * along with what clones keep and how bad or missing input is handled. Two small builders do the
 * setup: one makes a bag with a draw size, the other creates a shape from a bag without a parent.
 * Many tests then change properties or draw again, because a shape has to give the same picture on
 * a repeated draw and keep its last good one when the new input is unusable. Coordinates have y
 * growing downwards, which decides what clockwise means in the expected points.
 */
#include "core/display/shapes/Arc1.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/DropDashLineSegment1.h"
#include "core/display/shapes/HopDirected2.h"
#include "core/display/shapes/HopDirected3.h"
#include "core/display/shapes/PolygonRegular1.h"
#include "core/display/shapes/RectangleFractionRibbon1.h"
#include "core/display/shapes/RoundedRectComplex1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/display/shapes/SegmentRepeated1.h"
#include "core/display/shapes/Square1.h"
#include "core/display/shapes/Triangle1.h"
#include "core/display/shapes/TriangleRight1.h"
#include "core/utils/BoundingRectangle1.h"
#include "core/utils/SystemUtil.h"
#include "tests/support/Figures.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

using ShapesTest = StageTest;

// A shape made with an empty bag falls back on its own defaults; several tests below rely on a
// default size of 50 by 50.
template <class T>
Ref<T> drawn(const Bag& bag = {})
{
    return DisplayObject1::create<T>(nullptr, bag);
}

Bag sized(double width, double height, const Bag& more = {})
{
    return Bag{{"drawWidth", width}, {"drawHeight", height}}.with(more);
}

TEST_F(ShapesTest, OnlyPlainAndRoundedRectanglesHonourTheDrawOffsets)
{
    const Bag bag = sized(40, 40, {{"drawOffsetX", -20}, {"drawOffsetY", 5}});
    EXPECT_TRUE(spans(drawn<Rectangle1>(bag), {-20, 5}, {20, 45}));
    EXPECT_TRUE(spans(drawn<RoundedRectangle1>(bag), {-20, 5}, {20, 45}));
    // Same bag as above, but these two shapes ignore the offsets and start at the origin.
    EXPECT_TRUE(spans(drawn<RoundedRectComplex1>(bag), {0, 0}, {40, 40}));
    EXPECT_TRUE(spans(drawn<Circle1>(bag), {0, 0}, {40, 40}));
}

TEST_F(ShapesTest, SquaresAndCirclesKeepOneSizeAndCopyIt)
{
    const auto square = drawn<Square1>({{"drawHeight", 40}});
    EXPECT_EQ(square->side(), 40);
    EXPECT_TRUE(spans(square->clone(nullptr), {0, 0}, {40, 40}));

    const auto circle = drawn<Circle1>({{"drawWidth", 30}});
    EXPECT_EQ(circle->drawHeight(), 30);
    EXPECT_EQ(circle->createGradientBoxArray().height, 30);
    // The bag for a copy leaves out drawWidth although the circle was made with it; the clone must
    // still end up with radius 15, half of 30.
    EXPECT_FALSE(circle->getInitObj().has("drawWidth"));
    EXPECT_EQ(circle->clone<Circle1>(nullptr)->radius(), 15);
}

TEST_F(ShapesTest, ACircleMeasuresAnglesClockwiseFromTheRight)
{
    const auto circle = drawn<Circle1>({{"radius", 10}});
    // The centre is (10, 10). The centre itself has no direction and answers 0. For (20, 0) the
    // offset is (10, -10), which is -45 degrees and must be reported as 315, so results stay at or
    // above zero.
    const std::pair<Point, double> cases[] = {{{10, 10}, 0},  {{20, 10}, 0},  {{10, 20}, 90},
                                              {{0, 10}, 180}, {{10, 0}, 270}, {{20, 0}, 315}};
    for (const auto& [point, degrees] : cases)
        EXPECT_NEAR(toDegrees(circle->getAngle(point.x, point.y)), degrees, 1e-9);
}

TEST_F(ShapesTest, TheDefaultCornerIsWorkedOutOnceAndKept)
{
    const auto shape = drawn<RoundedRectangle1>(sized(100, 60));
    // The corner of 40 was derived from the first size and must not follow the new one, in the
    // shape or in its clone. Setting it to NaN discards it, and it is worked out afresh from 200
    // by 200.
    shape->setProps(sized(200, 200));
    EXPECT_EQ(shape->rectEllipseWidth(), 40);
    EXPECT_EQ(shape->clone<RoundedRectangle1>(nullptr)->rectEllipseWidth(), 40);
    shape->setProps({{"rectEllipseWidth", NaN}});
    EXPECT_EQ(shape->rectEllipseWidth(), 132);
}

TEST_F(ShapesTest, EachCornerRadiusRoundsItsOwnCorner)
{
    const std::pair<const char*, Point> corners[] = {
        {"topLeftRad", {1, 1}}, {"topRightRad", {48, 1}}, {"bottomLeftRad", {1, 48}}, {"bottomRightRad", {48, 48}}};
    for (const auto& rounded : corners) {
        const auto shape = drawn<RoundedRectComplex1>({{"allRads", 0}, {rounded.first, 20}});
        for (const auto& [name, point] : corners)
            EXPECT_EQ(covers(shape, point.x, point.y), name != rounded.first) << rounded.first << " at " << name;
    }
}

TEST_F(ShapesTest, DashesShrinkToFitAndEndWithAGap)
{
    const auto line = drawn<DropDashLineSegment1>(sized(0, -23, {{"dashSize", 8}}));
    EXPECT_EQ(line->spaceSize(), 8);
    // One dash and one gap take 8, and 23 / 8 rounds to 3 repeats, so everything shrinks by 23 /
    // 24. The dash becomes about 4.79 and the gap 2.875, which is the 23 / 8 left free at the far
    // end. The length is negative, so the line runs upwards from 0.
    line->setProps({{"spaceSize", 3}, {"dashSize", 5}});
    EXPECT_TRUE(spans(line, {0, -23 + 23.0 / 8}, {0, 0}));
    EXPECT_TRUE(covers(line, 0, -3));
    EXPECT_FALSE(covers(line, 0, -6.7));
    // A dash cannot go below 1; without a floor, tiny values would mean a huge number of repeats.
    line->setDashSize(0.5);
    EXPECT_EQ(line->dashSize(), 1);
}

TEST_F(ShapesTest, RibbonColoursSitAtTheMiddleOfTheirBands)
{
    const auto ribbon = drawn<RectangleFractionRibbon1>();
    // Ratios are band middles on a scale of 256: a third each gives 42.7, 128 and 213.3, rounded.
    // With weights 1 and 3 below, the middles are at 1/8 and 5/8, hence 32 and 160.
    EXPECT_THAT(ribbon->beginGradientFillArray().ratios, ElementsAre(43, 128, 213));
    ribbon->setProps(
        {{"coloursArray", List{Bag{{"colour", 0x0000FF}, {"weight", 1}}, Bag{{"colour", 0x00FF00}, {"weight", 3}}}}});
    EXPECT_THAT(ribbon->beginGradientFillArray().ratios, ElementsAre(32, 160));
    // The samples are picked so that a gradient running downwards would fail: the blue one is far
    // left but low, the green one far right but high.
    EXPECT_EQ(inkAt(ribbon, 1, 40), 0xFF0000FF);
    EXPECT_EQ(inkAt(ribbon, 48, 2), 0xFF00FF00);
}

TEST_F(ShapesTest, ABoundingRectangleFollowsItsTargetOnlyInsideAParent)
{
    const auto target = DisplayObject1::create<Rectangle1>(stage(), sized(30, 20, {{"x", 7}, {"y", 9}}));
    const auto frame = drawn<BoundingRectangle1>({{"targetObject", target}});
    // Without a parent there is no space to measure the target in, so nothing is drawn yet. The
    // explicit draw after addChild is what makes the frame appear.
    EXPECT_EQ(frame->width(), 0);
    stage()->addChild(frame);
    frame->draw();
    EXPECT_TRUE(spans(frame, {7, 9}, {37, 29}, stage()));

    // The log has to exist before the next call so that it can collect the message. Losing the
    // target is reported in exactly one line, and the old frame stays.
    const TraceLog log;
    frame->setProps({{"targetObject", nullptr}});
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("must set targetObject")));
    EXPECT_TRUE(spans(frame, {7, 9}, {37, 29}, stage()));
}

TEST_F(ShapesTest, TrianglesAndArrowsPointTheirWay)
{
    // A place beside the base of a triangle, and one beside the base of an arrow's head.
    const std::tuple<const char*, Point, Point> cases[] = {{"down", {10, 3}, {10, 65}},
                                                           {"up", {10, 96}, {10, 35}},
                                                           {"left", {96, 10}, {35, 10}},
                                                           {"right", {3, 10}, {65, 10}}};
    for (const auto& [direction, base, barb] : cases) {
        const auto triangle = drawn<Triangle1>(sized(100, 100, {{"triangleDirection", direction}}));
        // The opposite pixel is 99 minus each coordinate, a half turn of the 100 by 100 area. For
        // down, (10, 3) is on the wide base and (89, 96) is beside the tip, so a shape drawn the
        // wrong way round fails both halves.
        EXPECT_TRUE(covers(triangle, base.x, base.y) && !covers(triangle, 99 - base.x, 99 - base.y)) << direction;
        const auto arrow = drawn<Arrow1>(sized(100, 100, {{"direction", direction}}));
        EXPECT_TRUE(covers(arrow, barb.x, barb.y) && !covers(arrow, 99 - barb.x, 99 - barb.y)) << direction;
    }

    const Point rightAngles[] = {{2, 47}, {47, 47}, {47, 2}, {2, 2}};
    // The quadrant names the side the hypotenuse faces, so the right angle sits opposite: 1, the
    // upper right, puts it at the lower left. The counter must go up once per pass to stay in step
    // with the corners.
    for (int quadrant = 1; const Point corner : rightAngles) {
        const auto triangle = drawn<TriangleRight1>({{"hypotenuseQuadrant", quadrant++}});
        EXPECT_TRUE(covers(triangle, corner.x, corner.y) && !covers(triangle, 49 - corner.x, 49 - corner.y));
    }
}

TEST_F(ShapesTest, AnArrowRefusesABadDirectionAndClampsItsBody)
{
    const auto arrow = drawn<Arrow1>({{"direction", "up"}, {"bodyLengthPercentage", 1.5}});
    arrow->setProps({{"direction", "diagonal"}});
    EXPECT_EQ(arrow->direction(), ShapeDirection::Up);
    EXPECT_EQ(arrow->bodyLengthPercentage(), 1);
}

TEST_F(ShapesTest, APolylineRoundsItsPointsAndKeepsItsPictureWithoutAny)
{
    // Numbers are read in pairs after an implied start at (0, 0), and the unpaired 99 is dropped.
    // Points round to steps of 0.05: 10.03 becomes 10.05 and 20.07 becomes 20.05.
    const auto line = drawn<PolyLine1>({{"destinationArray", List{10.03, 20.07, 30, 40, 99}}});
    EXPECT_THAT(line->vertexArray(), ElementsAre(Point{0, 0}, Point{10.05, 20.05}, Point{30, 40}));
    EXPECT_EQ(line->numberOfSides(), 2U);
    line->setProps({{"destinationArray", List{}}});
    EXPECT_TRUE(spans(line, {0, 0}, {30, 40}));
}

TEST_F(ShapesTest, AReflectedPolylineLooksTheSameAtEveryDraw)
{
    const auto line =
        drawn<PolyLine1>({{"initialX", 5}, {"destinationArray", List{30, 40}}, {"reflectVertical", true}});
    EXPECT_TRUE(spans(line, {-30, 0}, {-5, 40}));
    // Drawing again must not mirror the points a second time, which would flip the line back to
    // positive x.
    line->draw();
    EXPECT_TRUE(spans(line, {-30, 0}, {-5, 40}));

    line->reflectHorizontally(10);
    line->draw();
    // Mirroring about y = 10 turns y into 20 - y, so 0 becomes 20 and 40 becomes -20, while x
    // keeps the earlier reflection.
    EXPECT_THAT(line->vertexArray(), ElementsAre(Point{-5, 20}, Point{-30, -20}));
}

TEST_F(ShapesTest, ARegularPolygonRunsClockwiseAndIsCopiedWithoutItsCentre)
{
    const auto hexagon =
        drawn<PolygonRegular1>({{"radius", 15}, {"centreX", 15}, {"centreY", 15}, {"numberOfSides", 6}});
    // Vertex 1 is 60 degrees on from (30, 15): 15 + 7.5 across and 15 + 12.99 down, rounded to 28.
    // The last midpoint joins the last vertex (22.5, 2) back to the first.
    EXPECT_EQ(hexagon->vertexArray()[1], (Point{22.5, 28}));
    EXPECT_EQ(hexagon->midpointArray().back(), (Point{26.25, 8.5}));
    EXPECT_TRUE(spans(hexagon->clone(nullptr), {-15, -13}, {15, 13}));
}

TEST_F(ShapesTest, ArcsRunCounterClockwise)
{
    // Angles are in degrees from the right of the circle around (25, 25). From 90 to 0 the arc
    // goes the long way over left and bottom, so its bounds are the whole circle. 450 makes more
    // than a full turn and ends at the top, while -360 collapses to the single point (50, 25).
    const struct {
        double from, to;
        Point topLeft, bottomRight, end;
    } cases[] = {{0, 180, {0, 0}, {50, 25}, {0, 25}},
                 {90, 0, {0, 0}, {50, 50}, {50, 25}},
                 {0, 450, {0, 0}, {50, 50}, {25, 0}},
                 {-90, 0, {25, 25}, {50, 50}, {50, 25}},
                 {0, -360, {50, 25}, {50, 25}, {50, 25}}};
    for (const auto& [from, to, topLeft, bottomRight, end] : cases) {
        const auto arc = drawn<Arc1>({{"initialAngle", from}, {"terminalAngle", to}});
        EXPECT_TRUE(spans(arc, topLeft, bottomRight)) << from << " to " << to;
        EXPECT_NEAR(Point::distance({arc->end_x(), arc->end_y()}, end), 0, 1e-9) << from << " to " << to;
    }
    EXPECT_EQ(drawn<Arc1>({{"terminalAngle", Infinity}})->width(), 0);
}

TEST_F(ShapesTest, TheTipOfADirectedHopIsItsEnd)
{
    // The tip is a fraction of the head's size, for example (1, 0.5) for the middle of its right
    // edge. A horizontal hop of zero width is treated like one going left.
    const struct {
        const char* orientation;
        Point end, tip;
    } cases[] = {{"horizontal", {100, 40}, {1, 0.5}},
                 {"horizontal", {-100, 40}, {0, 0.5}},
                 {"vertical", {30, -80}, {0.5, 0}},
                 {"vertical", {30, 80}, {0.5, 1}},
                 {"horizontal", {0, 40}, {0, 0.5}}};
    for (const auto& [orientation, end, tip] : cases) {
        const auto hop = drawn<HopDirected2>(sized(end.x, end.y, {{"orientation", orientation}}));
        const auto head = hop->arrowLayer();
        EXPECT_NEAR(Point::distance(head->localToGlobal(tip * head->drawWidth()), end), 0, 1e-6) << orientation;
    }
}

TEST_F(ShapesTest, AHopCanStopAtTheBaseOfItsHead)
{
    const auto hop = drawn<HopDirected3>(sized(
        200, 40, {{"outlineThickness", 2}, {"controlPointRelativePosition", 0.2}, {"arrowInit", {{"alpha", 0.5}}}}));
    const double side = 0.2 * SystemUtil::getButtonSize() + 2.4;
    EXPECT_NEAR(hop->arrowLayer()->drawWidth(), side, 1e-9);
    EXPECT_NEAR(hop->arrowLayer()->rotation(), 45, 1e-9);
    // The head is turned by 45 degrees, so its length splits evenly between x and y, each side /
    // sqrt(2).
    EXPECT_NEAR(hop->shoreUpDistanceX(), side / std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(hop->shoreUpDistanceY(), side / std::numbers::sqrt2, 1e-9);

    const auto copy = hop->clone<HopDirected3>(nullptr, sized(10, 40));
    EXPECT_EQ(copy->arrowLayer()->alpha(), 0.5);
    // The clone has a different width, so its own head is sized anew. Reading the original's bag
    // afterwards shows that the clone did not write into it.
    EXPECT_NEAR(hop->arrowInit()["drawWidth"].toNumber(), side, 1e-9);
}

TEST_F(ShapesTest, ARowOfTicksCanLeaveOutItsEnds)
{
    EXPECT_TRUE(spans(drawn<SegmentRepeated1>(sized(-100, 8)), {-100, 0}, {0, 8}));
    // Ticks stand 50 apart, so a length of 120 has them at 0, 50 and 100, and leaving out the last
    // ends the row at 50.
    EXPECT_TRUE(spans(drawn<SegmentRepeated1>(sized(120, 8, {{"drawLast", false}})), {0, 0}, {50, 8}));
    EXPECT_TRUE(spans(drawn<SegmentRepeated1>(sized(8, 100, {{"orientation", "vertical"}, {"drawFirst", false}})),
                      {0, 50}, {8, 100}));
    // A separation of zero could never advance along the row, so nothing is drawn.
    EXPECT_EQ(drawn<SegmentRepeated1>({{"separation", 0}})->width(), 0);
}

} // namespace
} // namespace velmora
