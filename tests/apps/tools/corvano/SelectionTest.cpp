/*
 * Checks where a selection draws its highlight and its copy button, and that the panels ignore the
 * pointer during a drag. Money is dragged out of the drawer as a user would do it, and the copy
 * button that follows is compared with the drawer and the buttons in stage coordinates, since they
 * have different parents. Tests that need another window size or language restart the tool first,
 * so objects are fetched again after each start.
 */
#include "apps/appKit/areas/App_AreaSlidingToggle.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "tests/apps/tools/ControlsInView.h"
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
    // With an offset of 10, half is 5: a coin's highlight then starts at -5, -5 and a note's at
    // -6, -6.
    const double half = round(tool()->multiSelector()->highlightOffset() / 2);
    for (const auto& currency : placed) {
        // Drawn directly for each currency, so the test does not depend on which of them is
        // selected after the drops.
        tool()->multiSelector()->drawHighlight(currency);
        const Ref<Sprite>& highlight = currency->myHighlight();
        ASSERT_TRUE(highlight) << currency->valueInCents();
        // As a child of the currency the highlight is placed in the currency's own coordinates,
        // which is why the expected position does not depend on where the money was dropped.
        EXPECT_EQ(highlight->parent(), currency);
        const double inset = currency->isNote() ? half + 1 : half;
        EXPECT_EQ(highlight->x(), -inset) << currency->valueInCents();
        EXPECT_EQ(highlight->y(), -inset) << currency->valueInCents();
    }
}

TEST_F(CorvanoSelection, TheCopyButtonKeepsClearOfTheDrawerAndItsTab)
{
    startTool({.width = 900, .height = 640});
    // Both boxes are measured once, before the loop, and hold for every drop because the window
    // and the drawer stay as they are.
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
        // A press away from the dropped coins clears the selection, so the next copy button
        // belongs to the next coin alone.
        click(Point{800, 600});
        advance(1s);
    }
}

TEST_F(CorvanoSelection, TheCopyButtonStaysInsideTheWindowAndOffThePanelsInBothLanguages)
{
    // Looks up the copy button at each call, because every start of the tool builds a new
    // selector.
    const auto expectClear = [this](const std::string& when) {
        expectInViewAndClear(*this, {tool()->multiSelector()->copyButton()}, buttonsOnScreen(*this, *tool()), when);
    };
    for (const Point window : {Point{1024, 600}, Point{1920, 1080}}) {
        for (const char* language : {"en", "fr"}) {
            // Point holds doubles, and the braces of the start options do not accept a narrowing
            // conversion to int.
            const int width = static_cast<int>(window.x);
            const int height = static_cast<int>(window.y);
            const std::string which = std::to_string(width) + " x " + std::to_string(height) + " " + language;
            startTool({.width = width, .height = height, .startParameters = {{"languageFromSWFPlayer", language}}});
            // A note at the top right and a coin near the bottom leave no room below the selection, so the copy
            // button goes back above it, under the buttons at the top right.
            dragOut(1000, {window.x - 30, 150});
            expectClear(which + ", a note at the top right");
            dragOut(25, {window.x - 140, window.y - 90});
            // Selects the note as well as the coin just dropped, so the selection spans nearly the
            // whole height. The count of two is asserted before the button's place is judged.
            key(KeyCode::A, {.ctrl = true});
            advance(500ms);
            ASSERT_EQ(tool()->multiSelector()->multiSelectObjectsArray()->size(), 2u) << which;
            expectClear(which + ", a selection from the top to the bottom");

            // Switches to the other of the two sizes: 1024 x 600 becomes 1920 x 1080, and the
            // reverse.
            resize(width == 1024 ? 1920 : 1024, width == 1024 ? 1080 : 600);
            advance(1500ms);
            expectClear(which + ", after a resize");
        }
    }
}

TEST_F(CorvanoSelection, ThePanelsTakeNoPointerInputWhileCurrenciesAreDragged)
{
    dragOut(25, {700, 500});
    const auto coin = workspace()->currencies().at(0);
    const std::vector<Ref<DisplayObjectContainer>> panels{drawer(), tool()->selectionConfigPanel(),
                                                          tool()->currencySizingPanel(), tool()->undoRedoPanel()};
    // The press and the two moves have no release yet, so the drag is still going on while the
    // panels are checked.
    press(coin);
    move(Point{760, 560});
    move(Point{800, 600});
    for (const auto& panel : panels)
        EXPECT_FALSE(panel->mouseChildren()) << panel->name();
    release(Point{800, 600});
    // Lets the drop finish before the panels are expected to take the pointer again.
    advance(1s);
    for (const auto& panel : panels)
        EXPECT_TRUE(panel->mouseChildren()) << panel->name();
}

} // namespace
} // namespace velmora
