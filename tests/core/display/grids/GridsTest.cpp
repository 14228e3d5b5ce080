/*
 * Checks which lines grids draw and how points and objects snap to their cells. Most tests use
 * sampleGrid, whose offsets count as part of the draw size, so (200 - 5) / 25 = 7.8 gives 7
 * columns and (150 - 40) / 25 = 4.4 gives 4 rows. Snapping on it aims at the top left corner of a
 * whole cell, which limits it to column 6 and row 3.
 */
#include "core/display/grids/GridDashed1.h"
#include "core/display/grids/GridIsometric1.h"
#include "core/display/grids/GridLined1.h"
#include "tests/support/Figures.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using GridsTest = StageTest;

/// Seven by four whole cells of 25, from (5, 40).
template <class T = GridLined1>
Ref<T> sampleGrid(const Bag& more = {})
{
    return DisplayObject1::create<T>(
        nullptr, Bag{{"xOffset", 5}, {"yOffset", 40}, {"drawWidth", 200}, {"drawHeight", 150}}.with(more));
}

TEST_F(GridsTest, LinesCoverWholeCellsUnlessPartialOnesAreAskedFor)
{
    const auto grid = sampleGrid();
    EXPECT_EQ(grid->effectiveWidth(), 181);
    EXPECT_EQ(grid->effectiveHeight(), 141);
    EXPECT_EQ(grid->getGridWidth(), 175);
    EXPECT_EQ(grid->getGridHeight(), 100);
    EXPECT_TRUE(spans(grid, {5, 40}, {180, 140}));
    EXPECT_TRUE(covers(grid, 30, 50));
    EXPECT_FALSE(covers(grid, 40, 50));

    grid->setProps({{"showPartialCells", true}});
    // The started eighth column now counts, so the grid ends at 5 + 8 * 25 = 205.
    EXPECT_EQ(grid->maxGridX(), 8);
    EXPECT_TRUE(spans(grid, {5, 40}, {205, 149}));
}

TEST_F(GridsTest, ThickLinesKeepTheLastLineInside)
{
    const auto grid = sampleGrid({{"outlineThickness", 3}});
    // Seven columns end at 180 and the thicker line adds 2, where the default one above added 1.
    EXPECT_EQ(grid->effectiveWidth(), 182);
    EXPECT_EQ(grid->effectiveHeight(), 142);
    EXPECT_EQ(grid->maxGridX(), 7);
    EXPECT_EQ(grid->maxGridY(), 4);
    EXPECT_TRUE(spans(grid, {5, 40}, {180, 140}));
}

TEST_F(GridsTest, AnInvisibleGridSnapsOnlyAfterItsDraw)
{
    const auto grid = DisplayObject1::create<GridRectangular1>(
        nullptr, {{"xOffset", 5}, {"yOffset", 40}, {"drawWidth", 200}, {"drawHeight", 150}}, false);
    // The false above leaves the grid undrawn, and until draw() has run the closest point is NaN,
    // even though this class paints nothing.
    EXPECT_TRUE(std::isnan(grid->getClosestPointTo(30, 65).x));
    grid->draw();
    EXPECT_EQ(grid->width(), 0);
    EXPECT_EQ(grid->getClosestPointTo(30, 65).x, 30);

    const auto copy = grid->clone<GridRectangular1>(nullptr);
    EXPECT_EQ(copy->xOffset(), 0);
    EXPECT_EQ(copy->cellWidth(), 25);
}

TEST_F(GridsTest, PointsSnapToTheCornerOfAWholeCell)
{
    const auto grid = sampleGrid();
    // 17.5 is 5 + 12.5, exactly half a cell, and rounds up to 1, while 17.4 falls to 0. The point
    // at the far corner and the one left of the grid are held to cells 6,3 and 0,0.
    const std::pair<Point, Point> cases[] = {
        {{180, 139}, {6, 3}}, {{17.5, 52.5}, {1, 1}}, {{17.4, 52.4}, {0, 0}}, {{-30, 0}, {0, 0}}};
    for (const auto& [target, cell] : cases) {
        const GridPoint point = grid->getClosestPointTo(target.x, target.y);
        EXPECT_EQ((Point{point.gridX, point.gridY}), cell);
        EXPECT_EQ((Point{point.x, point.y}), (Point{5, 40} + cell * 25));
    }
    // Cells are rounded to four decimals, 0.3333, and positions to steps of 0.05: 5 + 0.3333 * 25
    // = 13.3325 becomes 13.35.
    EXPECT_EQ(grid->getGridX(5 + 25.0 / 3), 0.3333);
    EXPECT_EQ(grid->getClosestX(0.3333), 13.35);
}

TEST_F(GridsTest, ObjectsArePlacedFreelyButSnappedInside)
{
    const auto grid = sampleGrid();
    const auto object = make<Sprite>();
    // Placing takes column 9 as it is, 5 + 9 * 25 = 230; snapping then holds it to 6, 5 + 6 * 25 =
    // 155.
    grid->placeObjectByGridCoordinates(object, 9, 2.5);
    EXPECT_EQ((Point{object->x(), object->y()}), (Point{230, 102.5}));

    const SnapResult result = grid->snapObjectToGrid(object);
    EXPECT_TRUE(result.hadChange);
    EXPECT_EQ(result.newPoint.gridX, 6);
    EXPECT_EQ((Point{object->x(), object->y()}), (Point{155, 115}));
    EXPECT_FALSE(grid->snapObjectToGrid(object).hadChange);
}

TEST_F(GridsTest, TheDebugTextListsTheNameAndTheCells)
{
    using testing::HasSubstr;
    EXPECT_THAT(sampleGrid({{"cellHeight", 31}})->toString(),
                testing::AllOf(HasSubstr("GridRectangular1_"), HasSubstr("31"), testing::Not(HasSubstr("drawWidth"))));
}

TEST_F(GridsTest, CellsWithoutARealSizeDrawNothing)
{
    for (const char* key : {"cellWidth", "cellHeight"}) {
        for (const double size : {0.0, -25.0, NaN, Infinity}) {
            const Bag bag{{key, size}, {"showPartialCells", true}};
            EXPECT_EQ(sampleGrid<GridLined1>(bag)->width(), 0) << key << size;
            EXPECT_EQ(sampleGrid<GridDashed1>(bag)->width(), 0) << key << size;
            EXPECT_EQ(sampleGrid<GridIsometric1>(bag)->numChildren(), 0) << key << size;
        }
    }
}

TEST_F(GridsTest, IsometricGridsSnapToHalfCellsAndShareTheirDots)
{
    const Bag bag{{"cellWidth", 20}, {"drawWidth", 100}, {"xOffset", 0}};
    const auto grid = sampleGrid<GridIsometric1>(bag);
    EXPECT_EQ(grid->effectiveWidth(), 101);
    EXPECT_EQ(grid->maxGridX(), 5);
    // 25 / 20 = 1.25 cells goes up to 1.5, which is x 30. The raw row (-10 - 40) / 25 = -2 is kept
    // beside the one held to 0.
    const GridPoint point = grid->getClosestPointTo(25, -10);
    EXPECT_EQ(point.x, 30);
    EXPECT_EQ(point.gridY, 0);
    EXPECT_EQ(point.rawGridY, -2);
    EXPECT_TRUE(covers(grid, 20, 40) && covers(grid, 10, 65) && !covers(grid, 20, 65));

    const int dots = grid->numChildren();
    // The second grid has the same settings and takes the dots over, which leaves the first with
    // no children.
    EXPECT_EQ(sampleGrid<GridIsometric1>(bag)->numChildren(), dots);
    EXPECT_EQ(grid->numChildren(), 0);
}

TEST_F(GridsTest, HalvesRoundUpwardOnEveryGrid)
{
    const auto plain = DisplayObject1::create<Grid1>();
    // Half goes toward the larger number, not away from zero, so -2.5 gives -2.
    const GridPoint pixel = plain->getClosestPointTo(-2.5, 2.5);
    EXPECT_EQ((Point{pixel.x, pixel.y}), (Point{-2, 3}));

    const auto grid = sampleGrid<GridIsometric1>({{"cellWidth", 20}, {"xOffset", 0}});
    EXPECT_NEAR(grid->getGridX(7.33), 0.3675, 1e-12);
    EXPECT_NEAR(grid->getGridY(53.33), 1 - 11.67 / 25, 1e-12);
    const GridPoint point = grid->getClosestPointTo(-5, 27.5);
    EXPECT_EQ((Point{point.gridX, point.gridY}), (Point{0, 0}));
    EXPECT_EQ((Point{point.rawGridX, point.rawGridY}), (Point{0, -0.0}));
    EXPECT_EQ(point.realRawGridX, -0.25);
}

TEST_F(GridsTest, DashesRepeatFromTheOffsets)
{
    const auto grid = sampleGrid<GridDashed1>({{"cellWidth", 30}, {"cellHeight", 30}, {"outlineThickness", 2}});
    // A dash starts at the crossing 5 + 30, 40 + 30: 12 further along is painted, 17 further is in
    // the gap.
    EXPECT_TRUE(covers(grid, 35 + 12, 70));
    EXPECT_FALSE(covers(grid, 35 + 17, 70));
    EXPECT_TRUE(covers(grid, 35, 70 + 12));
}

} // namespace
} // namespace velmora
