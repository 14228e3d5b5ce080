#include "apps/appKit/areas/App_AreaSlidingToggle.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

using CorvanoSelection = CorvanoTest;

TEST_F(CorvanoSelection, CoinsHaveRoundHighlightsAndNotesSquareOnesOnePixelFurtherOut)
{
    dragOut(25, {700, 500});
    dragOut(1000, {700, 250});
    const auto placed = workspace()->currencies();
    ASSERT_EQ(placed.size(), 2U);
    const double half = round(tool()->multiSelector()->highlightOffset() / 2);
    for (const auto& currency : placed) {
        tool()->multiSelector()->drawHighlight(currency);
        const Ref<Sprite>& highlight = currency->myHighlight();
        ASSERT_TRUE(highlight) << currency->valueInCents();
        EXPECT_EQ(highlight->parent(), currency);
        const double inset = currency->isNote() ? half + 1 : half;
        EXPECT_EQ(highlight->x(), -inset) << currency->valueInCents();
        EXPECT_EQ(highlight->y(), -inset) << currency->valueInCents();
    }
}

TEST_F(CorvanoSelection, TheCopyButtonKeepsClearOfTheDrawerAndItsTab)
{
    startTool({.width = 900, .height = 640});
    const Rectangle tab = drawer()->toggle()->getBounds(stage());
    const Rectangle box = drawer()->backgroundLayer()->getBounds(stage());
    // Coins dropped just right of the tab, from the drawer's top down to the tab.
    for (double y = box.y; y <= tab.bottom(); y += 20) {
        dragOut(25, {tab.right() + 25, y});
        const Ref<App_MultiSelectCopyButton1> button = tool()->multiSelector()->copyButton();
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->visible());
        const Rectangle placed = button->getBounds(stage());
        EXPECT_FALSE(placed.intersects(box)) << y;
        EXPECT_FALSE(placed.intersects(tab)) << y << ": the copy button lies over the drawer's tab";
        click(Point{800, 600});
        advance(1s);
    }
}

TEST_F(CorvanoSelection, ThePanelsTakeNoPointerInputWhileCurrenciesAreDragged)
{
    dragOut(25, {700, 500});
    const auto coin = workspace()->currencies().at(0);
    const std::vector<Ref<DisplayObjectContainer>> panels{drawer(), tool()->selectionConfigPanel(),
                                                          tool()->currencySizingPanel(), tool()->undoRedoPanel()};
    press(coin);
    move(Point{760, 560});
    move(Point{800, 600});
    for (const auto& panel : panels)
        EXPECT_FALSE(panel->mouseChildren()) << panel->name();
    release(Point{800, 600});
    advance(1s);
    for (const auto& panel : panels)
        EXPECT_TRUE(panel->mouseChildren()) << panel->name();
}

} // namespace
} // namespace velmora
