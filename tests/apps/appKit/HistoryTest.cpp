/*
 * Drives the kit's history through panel buttons, keyboard chords and direct calls, then compares
 * element places, selection and entry descriptions with what each step should leave. The fixture
 * starts an app whose history stores the elements with each entry, so undo and redo move real
 * squares on the stage. Most element tests begin with `selectAndDrag`, which leaves four entries,
 * at indexes 0 to 3, and the index expectations rest on that count. One test swaps in a history
 * that refuses reverts, to check that the flags set during an undo are cleared again.
 */
#include "apps/appKit/panels/App_RecycleArea.h"
#include "tests/apps/appKit/ElementKitTest.h"

namespace velmora {
namespace {

/// A history whose tool part refuses every revert, as a tool's does when it cannot restore an entry.
class RefusingHistory : public ElementHistory {
protected:
    // The base restores the elements first and its result is dropped, so the refusal arrives after
    // the workspace has already changed.
    bool revertBasedOnHistoryEntry() override
    {
        ElementHistory::revertBasedOnHistoryEntry();
        return false;
    }
};

/// The element kit with the refusing history.
class RefusingApp : public ElementKitApp {
protected:
    // The app asks this factory for its history, so a test gets the refusing one just by making
    // this app before starting it.
    Ref<App_History> makeHistory() override { return make<RefusingHistory>(); }
};

class HistoryTest : public ElementKitTest {
protected:
    /// Two squares, recorded as added, the first of them selected by a tap and then dragged.
    void selectAndDrag()
    {
        // Both squares are added before the one `addToHistory` call, so they share entry 1 and a
        // single undo from there would take back both.
        first = app->addElement(100, 100);
        second = app->addElement(300, 100);
        app->addToHistory("add");
        click(first);
        // The drop point is 25 beyond the expected place on both axes: a pointer at (225, 325)
        // leaves the square at (200, 300).
        drag(first, Point{225, 325});
    }

    // Empty until `selectAndDrag` runs, so a test has to call it before using either square.
    Weak<App_Element> first;
    Weak<App_Element> second;
};

TEST_F(HistoryTest, UndoAndRedoWalkTheElementStepsThroughThePanel)
{
    selectAndDrag();
    ASSERT_EQ(app->descriptions(),
              (std::vector<std::string>{App_History::INITIAL_STATE, "add", "selectionClick", "move"}));
    const std::vector<Placement> moved{{200, 300, true}, {300, 100, false}};
    EXPECT_EQ(placements(), moved);

    // The first undo takes back the move but keeps the selection, because selecting was a step of
    // its own; the second takes back the selection.
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, true}, {300, 100, false}}));
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, false}, {300, 100, false}}));
    EXPECT_EQ(lastDescription(), "add");
    pressRedo();
    pressRedo();
    EXPECT_EQ(placements(), moved);
    EXPECT_FALSE(app->undoRedoPanel()->redoButton()->buttonEnabled());

    key(KeyCode::Z, {.ctrl = true});
    EXPECT_EQ(placements()[0], (Placement{100, 100, true}));
    key(KeyCode::Y, {.ctrl = true});
    EXPECT_EQ(placements(), moved);
    // The stack grows with undo and redo as well as with new steps. Recording gives 0, 1, 2, 3;
    // two undos add 2, 1; two redos add 2, 3; the two chords add 2, 3.
    EXPECT_EQ(app->appHistory()->undoStack(), (std::vector<int>{0, 1, 2, 3, 2, 1, 2, 3, 2, 3}));
}

TEST_F(HistoryTest, ANewStepAfterUndoDiscardsTheRedoBranch)
{
    selectAndDrag();
    pressUndo();
    pressUndo();
    // The two undos went back to entry 1, so this click is recorded while entries 2 and 3 are
    // still ahead. They are blanked to "-" instead of erased, which keeps indexes stable: the new
    // entry gets index 4.
    click(second);
    EXPECT_EQ(app->descriptions(),
              (std::vector<std::string>{App_History::INITIAL_STATE, "add", "-", "-", "selectionClick"}));
    // Entry 4 points back to 1, past the blanked 2 and 3, so the next undo lands on "add" and the
    // path from the start reads 0, 1, 4.
    EXPECT_EQ(app->appHistory()->historyArray().back()->undoToIndex, 1);
    EXPECT_FALSE(app->undoRedoPanel()->redoButton()->buttonEnabled());
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{100, 100, false}, {300, 100, false}}));
    EXPECT_EQ(app->appHistory()->undoBackToBeginning(), (std::vector<int>{0, 1, 4}));
}

TEST_F(HistoryTest, UndoAndRedoWithNothingToTakeChangeNothing)
{
    EXPECT_FALSE(app->undoRedoPanel()->undoButton()->buttonEnabled());
    pressUndo();
    key(KeyCode::Z, {.ctrl = true});
    key(KeyCode::Y, {.ctrl = true});
    EXPECT_EQ(app->descriptions(), std::vector<std::string>{App_History::INITIAL_STATE});

    // A history that has recorded nothing yet, asked for the extra step that a tool's revert can ask for.
    const auto empty = make<ElementHistory>();
    // This history is separate from the app's own, so its undo stack starts empty although the app
    // has recorded its initial state.
    empty->setAppTarget(app);
    for (const bool extra : {false, true}) {
        // Set anew in each round, since the calls below must leave it false even when there was no
        // entry to revert.
        empty->setNeedAnExtraRevert(extra);
        EXPECT_TRUE(empty->undo());
        EXPECT_TRUE(empty->redo());
        EXPECT_FALSE(empty->needAnExtraRevert());
        EXPECT_FALSE(empty->undoInProgress());
        EXPECT_TRUE(empty->undoStack().empty());
    }
}

TEST_F(HistoryTest, ARefusedUndoByKeyLeavesNoUndoInProgress)
{
    restart();
    app = make<RefusingApp>();
    // Repeats the fixture's start by hand, since `startOnWholeStage` would make a plain
    // `ElementKitApp` with the accepting history.
    app->start(*this);
    app->fillStage();
    app->addElement(100, 100);
    app->addToHistory("add");
    // The refusal must still clear both flags. If the skip flag stayed set, the next
    // `addToHistory` would record nothing.
    key(KeyCode::Z, {.ctrl = true});
    EXPECT_FALSE(app->appHistory()->undoInProgress());
    EXPECT_FALSE(app->skipNextAddToHistory());
    app->addToHistory("add");
    EXPECT_EQ(app->descriptions().back(), "add") << "recording goes on after the refusal";
}

TEST_F(HistoryTest, ASettingChangeIsAStepThatUndoTakesBack)
{
    App_Settings& settings = *app->appSettings();
    const Colour before = settings.workspacesBackgroundColour();
    const Colour chosen = settings.workspacesBackgroundColourSelections().at(2);
    // Guards the test itself: with equal colours, no later check could tell a change from none.
    ASSERT_NE(chosen, before);
    settings.setWorkspacesBackgroundColour(chosen);
    // The entry and the redrawn background are looked at after frames have passed, here and after
    // each revert below.
    advanceFrames();
    EXPECT_EQ(lastDescription(), "setting change workspacesBackgroundColour to " + std::to_string(chosen));
    EXPECT_EQ(pixel({640, 500}), chosen);

    pressUndo();
    advanceFrames();
    EXPECT_EQ(settings.workspacesBackgroundColour(), before);
    EXPECT_EQ(pixel({640, 500}), before);
    EXPECT_EQ(app->descriptions().size(), 2u) << "the revert records nothing";
    pressRedo();
    advanceFrames();
    EXPECT_EQ(pixel({640, 500}), chosen);
}

TEST_F(HistoryTest, RemovingEverythingIsOneStepAndOnlyWhenThereWasSomething)
{
    app->recalculateCurrentBounds();
    // With no elements the bounds keep their starting extremes, left far to the right and right
    // far to the left, so that any real edge would replace them.
    EXPECT_EQ(app->currentLeftMost(), 1000000);
    EXPECT_EQ(app->currentRightMost(), -1000000);
    app->clearAllObjects(false, true);
    EXPECT_EQ(app->descriptions().size(), 1u) << "nothing to remove, nothing recorded";

    selectAndDrag();
    app->recalculateCurrentBounds();
    // After the drag the first square is at (200, 300) and the second at (300, 100), so the first
    // one gives both the left and the bottom edge.
    EXPECT_EQ(app->currentLeftMost(), first->getBounds(app->workspaceTarget()).left());
    EXPECT_EQ(app->currentBottomMost(), first->getBounds(app->workspaceTarget()).bottom());
    const std::size_t before = app->descriptions().size();
    app->clearAllObjects(false, true);
    EXPECT_TRUE(elements().empty());
    // A highlight may exist or not, but it must not remain on a parent once its element has been
    // removed.
    EXPECT_FALSE(first->multiSelectHighlight() && first->multiSelectHighlight()->parent());
    EXPECT_EQ(app->descriptions().size(), before + 1);
    EXPECT_EQ(lastDescription(), "removed all");
    pressUndo();
    EXPECT_EQ(placements(), (std::vector<Placement>{{200, 300, true}, {300, 100, false}}));
}

TEST_F(HistoryTest, TheLastRecycledElementEmptiesTheWorkspaceOnceUntilSomethingIsAdded)
{
    int emptied = 0;
    app->addEventListener(App_Event::WORKSPACE_EMPTIED, app, [&] { ++emptied; });
    const Ref<App_RecycleArea> bin = app->recycleArea();
    ASSERT_TRUE(bin);
    EXPECT_TRUE(bin->workspaceEmpty()) << "after the initial state";

    const auto square = app->addElement(100, 100);
    app->addToHistory("add");
    EXPECT_FALSE(bin->workspaceEmpty());
    // The description alone does not count as emptying: the square is still on the stage, so no
    // event is sent.
    app->addToHistory("recycle");
    EXPECT_EQ(emptied, 0) << "a square is left";
    square->removeFromParent();
    app->addToHistory("recycle");
    // The second "recycle" finds the workspace already marked empty and sends no further event.
    app->addToHistory("recycle");
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(bin->workspaceEmpty());

    app->addElement(200, 100);
    // This text contains both words and equals neither, so descriptions are matched by the words
    // within them.
    app->addToHistory("added and recycled");
    EXPECT_FALSE(bin->workspaceEmpty()) << "\"add\" wins over \"recycle\"";
    EXPECT_EQ(emptied, 1);
}

TEST_F(HistoryTest, ARevertThatSkipsItsActionOnlyMovesTheWorkingEntry)
{
    selectAndDrag();
    const std::vector<Placement> moved = placements();
    const Ref<App_History> history = app->appHistory();
    // Skipping the action changes the working entry from 3, "move", to 1, "add", while the squares
    // stay where the drag left them.
    EXPECT_TRUE(history->revertToHistory(1, true));
    EXPECT_EQ(history->oldDescription(), "move");
    EXPECT_EQ(history->newDescription(), "add");
    EXPECT_EQ(history->historyEntry()->description, "add");
    EXPECT_EQ(placements(), moved);
    EXPECT_FALSE(app->skipNextAddToHistory());
    // The entries end at index 3, so 9 is refused and the working entry stays at "add".
    EXPECT_FALSE(history->revertToHistory(9)) << "beyond the last entry";
    EXPECT_EQ(history->historyEntry()->description, "add");
}

TEST_F(HistoryTest, WhileSkippingNothingIsRecordedAndTheFlagStays)
{
    app->setSkipNextAddToHistory(true);
    // Three calls show that recording does not use up the flag; whoever set it has to clear it.
    for (int time = 0; time < 3; ++time)
        app->addToHistory("add");
    EXPECT_TRUE(app->skipNextAddToHistory());
    EXPECT_EQ(app->descriptions().size(), 1u);
}

TEST_F(HistoryTest, OnlyTheNewestElementCanWithdrawItsPlace)
{
    const auto a = app->addElement(100, 100);
    const auto b = app->addElement(200, 100);
    const auto c = app->addElement(300, 100);
    // `b` is not last in the list, so its call changes nothing. `c` is last, and its call shortens
    // the list from three to two.
    b->freeLastSpot();
    EXPECT_EQ(App_Element::elementsArray().size(), 3u);
    c->removeFromParent();
    c->freeLastSpot();
    EXPECT_EQ(App_Element::elementsArray().size(), 2u);

    // After a reset the numbers are given again, so an element of before shares its number with a new one.
    App_Element::resetElementsArray();
    const auto fresh = app->addElement(400, 100);
    ASSERT_EQ(fresh->ID(), a->ID());
    // `a` and `fresh` have equal IDs, so comparing numbers would wrongly drop `fresh`; the place
    // must be matched by the element itself.
    a->freeLastSpot();
    ASSERT_EQ(App_Element::elementsArray().size(), 1u);
    EXPECT_EQ(App_Element::elementsArray().front(), fresh);
}

} // namespace
} // namespace velmora
