/*
 * Drags money out of the drawer and checks what reaches the workspace, how it lies, what the
 * history records and whether the panels can be used again afterwards. Most tests use dragOut for
 * the whole gesture, but the one about the pointer presses, moves and releases by hand so that it
 * can look at the copy in mid-drag. The multiplier setting decides how many copies one drag
 * brings, whether it is set through the drawer's picker or directly.
 */
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/CustomImageRenderer.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include <set>

namespace velmora {
namespace {

using CorvanoDragOut = CorvanoTest;

TEST_F(CorvanoDragOut, ACoinDraggedOntoTheGridStaysThereAndUndoTakesItBack)
{
    dragOut(25, {700, 400});
    auto placed = workspace()->currencies();
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0]->valueInCents(), 25U);
    EXPECT_EQ(descriptions().back(), "addNew");
    // The drawer's own coin must still sit in the row of coin slots: the drag took a copy, and the
    // original stays for the next one.
    EXPECT_EQ(inDrawer(25)->parent()->parent(), cashDrawer()->lastCoinSlot()->parent());

    // The panels must be opaque and take the mouse again before the undo button can be pressed.
    move({900, 600});
    EXPECT_EQ(drawer()->alpha(), 1);
    EXPECT_TRUE(tool()->undoRedoPanel()->mouseChildren());
    click(tool()->undoRedoPanel()->undoButton());
    advance(1s);
    EXPECT_TRUE(workspace()->currencies().empty());
    tool()->appHistory()->redo();
    advance(1s);
    EXPECT_EQ(workspace()->currencies().size(), 1U);
    saveShot("corvano-one-coin");
}

TEST_F(CorvanoDragOut, TheDrawersPickerChoosesTenCopiesAndADragBringsTen)
{
    advance(3s);
    const Ref<DropDownList1> picker = drawer()->multiplierDropDown();
    ASSERT_TRUE(picker);
    // Once the timed redraws of the start are over, an idle drawer keeps its picker.
    advance(5s);
    // The same object must still be there, since a redrawn drawer would leave this reference
    // pointing at a picker that is no longer shown.
    ASSERT_EQ(drawer()->multiplierDropDown(), picker);
    click(picker->dropDownButton());
    advance(1s);
    ASSERT_EQ(drawer()->multiplierDropDown(), picker);
    ASSERT_TRUE(picker->ddlist()->visible());
    const auto& rows = picker->ddlist()->itemList();
    ASSERT_EQ(rows.size(), 4U);
    // The last of the four rows stands for ten copies, as the setting shows afterwards.
    click(rows[3]);
    advance(1s);
    EXPECT_EQ(settings()->multiplier(), 10);
    EXPECT_FALSE(picker->ddlist()->visible());

    dragOut(25, {600, 400});
    EXPECT_EQ(workspace()->currencies().size(), 10U);
}

TEST_F(CorvanoDragOut, ANoteLiesAcrossAndTenCopiesComeInTwoRowsOfFive)
{
    settings()->setMultiplier(10);
    dragOut(2000, {600, 300});
    const auto placed = workspace()->currencies();
    ASSERT_EQ(placed.size(), 10U);
    for (const auto& note : placed) {
        EXPECT_EQ(note->valueInCents(), 2000U);
        EXPECT_EQ(note->rotation(), 0);
    }
    // A set keeps each y once, so ten notes leave two entries only if the notes of a row share
    // exactly the same y.
    std::set<double> rows;
    for (const auto& note : placed)
        rows.insert(note->y());
    EXPECT_EQ(rows.size(), 2U);
    EXPECT_EQ(descriptions().back(), "addNew");
    saveShot("corvano-ten-notes");
}

TEST_F(CorvanoDragOut, ANoteCopyLiesAcrossWithItsLeftEdgeAtThePointerAndACoinStaysCentred)
{
    // During a drag the copy is a child of the tool itself, which tells it apart from the money in
    // the drawer and on the workspace.
    const auto copyBeingDragged = [this] {
        return findAllIf<Corvano_CurrencyLabelled>(
            [this](const auto& currency) { return currency->parent() == tool(); });
    };
    const Point to{700, 400};
    press(inDrawer(2000));
    move(Point{500, 380});
    move(to);
    auto copies = copyBeingDragged();
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0]->rotation(), 0);
    EXPECT_NEAR(copies[0]->getBounds(stage()).x, to.x, 2);
    release(to);
    advance(1s);

    press(inDrawer(100));
    move(Point{500, 380});
    move(to);
    copies = copyBeingDragged();
    // A single copy here also shows that the note released before has left the tool's own layer.
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_NEAR(copies[0]->getBounds(stage()).centre().x, to.x, 2);
    release(to);
}

TEST_F(CorvanoDragOut, EachDragFromTheDrawerLeavesThePanelsOpaqueAndPressable)
{
    dragOut(25, {700, 400});
    dragOut(500, {800, 250});
    dragOut(100, {650, 550});
    move({900, 600});
    EXPECT_EQ(workspace()->currencies().size(), 3U);
    EXPECT_EQ(drawer()->alpha(), 1);
    EXPECT_TRUE(drawer()->mouseChildren());
    EXPECT_TRUE(tool()->undoRedoPanel()->mouseChildren());
    // One entry for the start and one for each of the three drags.
    EXPECT_EQ(descriptions().size(), 4U);
}

} // namespace
} // namespace velmora
