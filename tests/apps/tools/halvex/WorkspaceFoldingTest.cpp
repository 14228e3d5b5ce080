/*
 * Checks how elements past the grid's edge are brought back in. Most tests fix the grid at 8 by 8
 * cells, put elements on chosen cells without clamping, run `placeObjectsProportionally` and
 * compare the resulting columns with the list of bumped elements. The grid has to be sized before
 * anything is placed, since pixel positions follow from its cells. The last test feeds the search
 * for free runs directly.
 */
#include "tests/apps/tools/halvex/WorkspaceFixture.h"

namespace velmora {
namespace {

class WorkspaceFoldingTest : public WorkspaceTest {
protected:
    /// Gives the grid exactly that many whole columns and rows.
    void useCells(int columns, int rows)
    {
        const double cell = grid().cellWidth();
        // The extra half cell keeps the division away from a whole number: 8 columns get room for
        // 8.5, so a rounding error cannot turn the count into 7 or 9.
        space().setDrawWidth(space().gridOtherMargin() + space().gridXOffset() + columns * cell + cell / 2);
        space().setDrawHeight(space().gridOtherMargin() + space().gridYOffset() + rows * cell + cell / 2);
        space().drawGrid();
        ASSERT_EQ(grid().maxGridX(), columns);
        ASSERT_EQ(grid().maxGridY(), rows);
    }

    std::vector<Ref<Halvex_Element>> row(const std::vector<double>& columns)
    {
        std::vector<Ref<Halvex_Element>> elements;
        for (const double column : columns)
            elements.push_back(tool->place(column, 0));
        return elements;
    }

    static std::vector<double> columnsOf(const std::vector<Ref<Halvex_Element>>& elements)
    {
        std::vector<double> columns;
        for (const auto& element : elements)
            columns.push_back(element->gridX());
        return columns;
    }

    // As a set of pointers this drops order and duplicates, so its size counts distinct elements;
    // the depth-first test reads the array itself because there the order matters.
    std::set<Halvex_Element*> bumped() const
    {
        std::set<Halvex_Element*> listed;
        for (const auto& element : space().bumpedOnUpdateArray())
            listed.insert(element.get());
        return listed;
    }
};

TEST_F(WorkspaceFoldingTest, FoldsTheLongestEmptyStretchesUntilTheOverhangIsGone)
{
    useCells(8, 8);
    struct Case {
        std::vector<double> before;
        std::vector<double> after;
    };
    // Column 10 overhangs 8 columns by 3. In the first case all 3 come out of the free stretch 1
    // to 4, and the shorter one at 8 and 9 stays. In the second, 2 to 4 gives up two columns and 8
    // to 9 gives up one, which leaves two gaps of one column.
    for (const Case& example :
         {Case{{0, 5, 6, 7, 10}, {0, 2, 3, 4, 7}}, Case{{0, 1, 5, 6, 7, 10}, {0, 1, 3, 4, 5, 7}}}) {
        const auto elements = row(example.before);
        EXPECT_TRUE(space().placeObjectsProportionally());
        EXPECT_EQ(columnsOf(elements), example.after);
        EXPECT_EQ(bumped().size(), elements.size());
        for (const auto& element : elements) {
            EXPECT_EQ(element->x(), grid().getClosestX(element->gridX()));
            // The next case starts on an empty row; leftovers would fill columns it expects to be
            // free.
            element->removeFromParent();
        }
    }
}

TEST_F(WorkspaceFoldingTest, BumpsWhatStillSticksOutTogetherWithEverythingTouchingIt)
{
    useCells(8, 8);
    // Column 8 is the one free column, so folding brings 9 to 8, still one too far. The bump then
    // moves the touching row left by one, and the element at column 0 stays there, sharing its
    // cell with the next.
    const auto elements = row({0, 1, 2, 3, 4, 5, 6, 7, 9});
    const auto apart = tool->place(3, 5);
    EXPECT_TRUE(space().placeObjectsProportionally());
    EXPECT_EQ(columnsOf(elements), (std::vector<double>{0, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(apart->gridX(), 3) << "it touches none of the row";
    EXPECT_EQ(bumped().size(), elements.size() + 1) << "the fold listed every measured element";
}

TEST_F(WorkspaceFoldingTest, FoldsColumnsThenRows)
{
    useCells(8, 8);
    const auto first = tool->place(0, 0);
    const auto right = tool->place(9, 0);
    const auto below = tool->place(0, 9);
    EXPECT_TRUE(space().placeObjectsProportionally());
    EXPECT_EQ(std::pair(right->gridX(), right->gridY()), std::pair(7.0, 0.0));
    EXPECT_EQ(std::pair(below->gridX(), below->gridY()), std::pair(0.0, 7.0));
    EXPECT_EQ(std::pair(first->gridX(), first->gridY()), std::pair(0.0, 0.0));
    EXPECT_EQ(bumped().size(), 3u);
}

TEST_F(WorkspaceFoldingTest, BumpsTheTouchingGroupInDepthFirstOrderOfTheStack)
{
    // Each case stacks elements, bottom first, at (column, row); the grid is full in row 0, so nothing folds and the
    // elements in column 8 are bumped. The order lists the stack positions as the bump must meet them: from the
    // element that sticks out, to the first element in the stack that touches it, on from there, and back.
    struct Case {
        std::vector<std::pair<double, double>> stack;
        std::vector<std::size_t> order;
        std::vector<double> columnsAfter;
    };
    // In the first case the search goes from index 9 at column 8 to index 0, which touches it at a
    // corner, then to index 7 at column 6 and down to column 0. Index 8 is reached on the way
    // back.
    const std::vector<Case> cases{
        // A corner below the row comes first in the stack and leads the search away from the element beside.
        Case{{{7, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}},
             {9, 0, 7, 6, 5, 4, 3, 2, 1, 8},
             {6, 0, 0, 1, 2, 3, 4, 5, 6, 7}},
        // Two piles of two, each moved once, the second element sticking out found through the first pile.
        Case{{{7, 0}, {8, 0}, {7, 0}, {8, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
             {1, 0, 2, 3, 10, 9, 8, 7, 6, 5, 4},
             {6, 7, 6, 7, 0, 0, 1, 2, 3, 4, 5}},
    };
    useCells(8, 8);
    for (const Case& example : cases) {
        std::vector<Ref<Halvex_Element>> stack;
        for (const auto& [column, row] : example.stack)
            stack.push_back(tool->place(column, row));
        EXPECT_TRUE(space().placeObjectsProportionally());
        std::vector<std::size_t> order;
        for (const auto& element : space().bumpedOnUpdateArray())
            order.push_back(static_cast<std::size_t>(std::ranges::find(stack, element) - stack.begin()));
        EXPECT_EQ(order, example.order);
        EXPECT_EQ(columnsOf(stack), example.columnsAfter);
        for (const auto& element : stack)
            element->removeFromParent();
    }
}

TEST_F(WorkspaceFoldingTest, ListsAnElementThatOnlyTheClampMoved)
{
    useCells(8, 8);
    space().clampOneCellIn = true;
    // The clamp's last column is 8 - 1 = 7, so it moves column 8 and leaves column 7 alone.
    // Nothing overhangs afterwards, hence the rest of the row is neither bumped nor listed.
    const auto elements = row({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(space().placeObjectsProportionally());
    EXPECT_EQ(elements.back()->gridX(), 7);
    EXPECT_EQ(bumped(), std::set<Halvex_Element*>{elements.back().get()});
}

TEST_F(WorkspaceFoldingTest, NothingSticksOutSoThePlacementOnlySnaps)
{
    useCells(8, 8);
    const auto elements = row({1, 4});
    elements[0]->setX(elements[0]->x() + 3);
    // False although an element moved: the result tells of folding or bumping, not of snapping
    // back to a cell.
    EXPECT_FALSE(space().placeObjectsProportionally());
    EXPECT_EQ(elements[0]->x(), grid().getClosestX(1));
    EXPECT_TRUE(space().bumpedOnUpdateArray().empty());
}

TEST_F(WorkspaceFoldingTest, HoldsAColumnFromAnywhereToAReachableLimit)
{
    useCells(8, 8);
    // 4e9 is beyond a signed 32-bit integer, so a column has to be limited before it is used as
    // one.
    const auto far = tool->place(4e9, 0);
    EXPECT_TRUE(space().placeObjectsProportionally());
    EXPECT_LE(far->gridX(), 8);
    EXPECT_GE(far->gridX(), 0);
}

TEST_F(WorkspaceFoldingTest, FreeRunsAreTheStretchesOfFreeEntries)
{
    // True marks a free entry. Both ends of a run are inclusive, so entries 1 and 2 give a length
    // of 2.
    const std::vector<FreeRun> runs = space().getFreeIntervals({false, true, true, false, true, false, false});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::tuple(runs[0].startVal, runs[0].endVal, runs[0].len), std::tuple(1, 2, 2));
    EXPECT_EQ(std::tuple(runs[1].startVal, runs[1].endVal, runs[1].len), std::tuple(4, 4, 1));
    EXPECT_TRUE(space().getFreeIntervals({false, false}).empty());
}

} // namespace
} // namespace velmora
