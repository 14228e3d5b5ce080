/*
 * Exercises `Halvex_Grid` without a running tool, on 25-pixel cells that start at 11, so column n
 * lies at n * 25 + 11. Snapping rounds to the nearest cell and clamps to the grid, while placing
 * by grid coordinates does neither. The last two tests need no grid: they check what the selection
 * list accepts and how an element derives its radius.
 */
#include "tests/apps/tools/halvex/WorkspaceFixture.h"

#include "core/display/shapes/Rectangle1.h"

namespace velmora {
namespace {

class HalvexGridTest : public StageTest {
protected:
    void SetUp() override
    {
        restart({});
        // The 489 pixels right of the offset hold 19 whole cells of 25, so the last column is 18.
        grid = DisplayObject1::create<Halvex_Grid>(nullptr, {{"cellWidth", 25},
                                                             {"cellHeight", 25},
                                                             {"xOffset", 11},
                                                             {"yOffset", 11},
                                                             {"drawWidth", 500},
                                                             {"drawHeight", 500}});
    }

    Ref<Halvex_Grid> grid;
};

TEST_F(HalvexGridTest, SnapsElementsToWholeCellsInsideTheGridAndNotesTheirCell)
{
    ASSERT_EQ(grid->maxGridX(), 19);
    struct Case {
        double x;
        double column;
        double snappedX;
    };
    // 48 is 1.48 cells from the offset and rounds to column 1, 49 is 1.52 and rounds to 2. The far
    // values are held at 18 * 25 + 11 = 461 and at 11.
    for (const Case& example : {Case{10000, 18, 461}, Case{48, 1, 36}, Case{49, 2, 61}, Case{-300, 0, 11}}) {
        const auto element = make<SquareElement>();
        element->setX(example.x);
        element->setY(40);
        const SnapResult result = grid->snapObjectToGrid(element);
        EXPECT_TRUE(result.hadChange);
        EXPECT_EQ(element->x(), example.snappedX) << example.x;
        EXPECT_EQ(element->gridX(), example.column) << example.x;
        EXPECT_EQ(result.newPoint.gridX, example.column);
        EXPECT_EQ(element->gridY(), 1);
    }
}

TEST_F(HalvexGridTest, LeavesAnythingButAnElementWhereItIs)
{
    const auto picture = make<Rectangle1>();
    picture->setX(48);
    const SnapResult result = grid->snapObjectToGrid(picture);
    EXPECT_FALSE(result.hadChange);
    EXPECT_EQ(picture->x(), 48);

    // Unlike snapping, explicit placement moves any display object, element or not.
    grid->placeObjectByGridCoordinates(picture, 3, 2);
    EXPECT_EQ(picture->x(), 3 * 25 + 11);
    EXPECT_EQ(picture->y(), 2 * 25 + 11);
}

TEST_F(HalvexGridTest, PlacingByGridCoordinatesStoresThemInTheElementWithoutClamping)
{
    const auto element = make<SquareElement>();
    grid->placeObjectByGridCoordinates(element, 3, 2);
    EXPECT_EQ(element->x(), 86);
    EXPECT_EQ(element->y(), 61);
    EXPECT_EQ(element->gridX(), 3);
    EXPECT_EQ(element->gridY(), 2);
    // Column 40 and row -1 lie outside the grid and are kept as given; the folding tests rely on
    // this to put elements past the edge.
    grid->placeObjectByGridCoordinates(element, 40, -1);
    EXPECT_EQ(element->x(), 40 * 25 + 11);
    EXPECT_EQ(element->gridY(), -1);
}

TEST_F(HalvexGridTest, SelectionListTakesOnlyCountingToolElements)
{
    const auto list = make<Halvex_MultiSelectObjectsArray>();
    list->push(make<SquareElement>());
    const std::vector<Ref<App_Element>> mixed{make<SquareElement>(), make<App_Element>(), make<SquareElement>()};
    // The element already in the list and the two tool elements make 3; the plain `App_Element` is
    // left out.
    EXPECT_EQ(list->push(mixed), 3u);
    EXPECT_FALSE(list->contains(mixed[1]));
}

TEST_F(HalvexGridTest, ElementReportsHalfItsWidthAsRadius)
{
    const auto element = make<SquareElement>();
    element->setDrawWidth(30);
    EXPECT_EQ(element->radius(), 15);
}

} // namespace
} // namespace velmora
