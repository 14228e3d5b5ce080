#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "core/display/icons/RecycleBin1.h"

#include <set>

// The recycle bin stands in the window's lower right corner, where at some sizes it reaches over the grid's last
// cell: a tile let go on that cell lands there, and only a tile let go on the bin goes into it.

namespace velmora {
namespace {

struct Window {
    const char* name;
    int width;
    int height;
    /// Whether the bin reaches over the grid's last cell at this size.
    bool binOverLastCell;
    /// Presses on the sizing panel's smaller button before the tiles come out.
    int smallerSteps = 0;
};

class PavitoBinTest : public PavitoTest, public testing::WithParamInterface<Window> {
protected:
    void SetUp() override
    {
        startPavito({.width = GetParam().width, .height = GetParam().height});
        choose(0);
        for (int step = 0; step < GetParam().smallerSteps; ++step) {
            click(app->sizingPanel()->decreaseButton());
            advance(1s);
        }
    }

    Rectangle binOnStage() const { return app->recycleArea()->recycle_btn()->getBounds(stage()); }

    Rectangle cellOnStage(int column, int row) const
    {
        const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
        const Point topLeft = grid->localToGlobal({grid->getClosestX(column), grid->getClosestY(row)});
        return {topLeft.x, topLeft.y, grid->cellWidth(), grid->cellHeight()};
    }

    /// Drags a tile out of the drawer and, before letting go, tells whether the bin lit up.
    bool dragOutTo(Point to)
    {
        const Point from = Spot::pointOn(cloner(0));
        constexpr int STEPS = 8;
        press(from);
        for (int step = 1; step <= STEPS; ++step) {
            move(from + (to - from) * step / STEPS);
            advanceFrames();
        }
        const bool lit = app->recycleArea()->recycle_btn()->scaleX() > 1;
        release(to);
        advance(2s);
        return lit;
    }
};

TEST_P(PavitoBinTest, ATileLetGoOnTheLastCellLandsThereAndOnlyTheBinTakesIt)
{
    const Ref<Pavito_Grid> grid = app->tileWorkspace()->ctGrid();
    const int lastColumn = toInt(grid->maxGridX()) - 1;
    const int lastRow = toInt(grid->maxGridY()) - 1;
    const Rectangle lastCell = cellOnStage(lastColumn, lastRow);
    const Rectangle bin = binOnStage();
    ASSERT_EQ(lastCell.intersects(bin), GetParam().binOverLastCell) << "the window no longer shows the case";
    ASSERT_FALSE(bin.containsPoint(lastCell.centre()));

    EXPECT_FALSE(dragOutTo(lastCell.centre())) << "the bin lit up over a cell of the grid";
    ASSERT_EQ(tiles().size(), 1u);
    EXPECT_EQ(tiles().front()->gridX(), lastColumn);
    EXPECT_EQ(tiles().front()->gridY(), lastRow);
    EXPECT_EQ(descriptions().back(), "addNew");

    // Let go with the pointer on the bin, where it stands clear of the grid.
    const Point onBin{bin.right() - bin.width / 4, bin.bottom() - bin.height / 4};
    drag(tiles().front(), onBin, {}, 8);
    advance(2s);
    EXPECT_TRUE(tiles().empty());
    EXPECT_EQ(descriptions().back(), "recycle");
}

TEST_P(PavitoBinTest, APairWhoseSecondTileLandsOnTheLastCellStaysOnTheGrid)
{
    app->toolSettings()->setMultiplier(2);
    const Ref<Pavito_Grid> grid = app->tileWorkspace()->ctGrid();
    const int lastColumn = toInt(grid->maxGridX()) - 1;
    const int lastRow = toInt(grid->maxGridY()) - 1;
    // The pair hangs from the tile under the pointer, its copy to the right.
    EXPECT_FALSE(dragOutTo(cellOnStage(lastColumn - 1, lastRow).centre()));
    ASSERT_EQ(tiles().size(), 2u);
    std::set<std::pair<double, double>> cells;
    for (const Ref<Pavito_Tile>& tile : tiles())
        cells.insert({tile->gridX(), tile->gridY()});
    EXPECT_EQ(cells, (std::set<std::pair<double, double>>{{lastColumn - 1, lastRow}, {lastColumn, lastRow}}));
    EXPECT_EQ(descriptions().back(), "addNew");
}

constexpr Window WINDOWS[] = {
    {"Small", 800, 600, true},      {"Netbook", 1024, 600, true}, {"Laptop", 1366, 768, true},
    {"Desktop", 1920, 1080, false}, {"Wide", 2560, 1080, false},  {"WideSmallerTiles", 2560, 1080, true, 2},
};

INSTANTIATE_TEST_SUITE_P(Windows, PavitoBinTest, testing::ValuesIn(WINDOWS),
                         [](const testing::TestParamInfo<Window>& info) { return info.param.name; });

} // namespace
} // namespace velmora
