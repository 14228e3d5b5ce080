/*
 * Takes history steps back and forward and checks which elements the workspace restores, and by
 * which route. An entry that names its altered objects is undone by touching those elements; when
 * a named one is null or not in the workspace, the whole set is rebuilt from the recorded
 * snapshot. Some tests first nudge an element off its cell or change its cell number: a partial
 * undo leaves that change in place, a rebuild removes it. The tests start from the same three
 * recorded elements, so an undo returns to a known state.
 */
#include "tests/apps/tools/halvex/WorkspaceFixture.h"

namespace velmora {
namespace {

class WorkspaceRevertTest : public WorkspaceTest {
protected:
    /// Elements on cells (1, 1), (2, 1) and (3, 1), recorded as one drop, the last one selected.
    std::vector<Ref<Halvex_Element>> threeRecorded()
    {
        // The drop must be recorded after placing, since this entry's snapshot is the state that
        // the undo steps return to.
        std::vector<Ref<Halvex_Element>> elements{tool->place(1, 1), tool->place(2, 1), tool->place(3, 1, true)};
        space().addNewToHistory(elements);
        return elements;
    }

    std::pair<double, double> cellOf(const Ref<Halvex_Element>& element) const
    {
        return {element->gridX(), element->gridY()};
    }

    bool onItsCell(const Ref<Halvex_Element>& element) const
    {
        // Exact equality is meant: a shift of a few pixels off the cell, such as the 4 used below,
        // has to show.
        return element->x() == grid().getClosestX(element->gridX()) &&
               element->y() == grid().getClosestY(element->gridY());
    }
};

TEST_F(WorkspaceRevertTest, UndoingAMoveByThePointerPutsTheElementBackOnItsCell)
{
    const auto elements = threeRecorded();
    const auto& moved = elements[2];
    const double cell = grid().cellWidth();
    // The press lands in the middle of the element; three cells right and two down take it from
    // (3, 1) to (6, 3).
    const Point from = moved->localToGlobal({cell / 2, cell / 2});
    drag(from, {from.x + 3 * cell, from.y + 2 * cell});
    ASSERT_EQ(tool->descriptions().back(), "move");
    ASSERT_EQ(cellOf(moved), std::pair(6.0, 3.0));

    ASSERT_TRUE(undo());
    EXPECT_EQ(cellOf(moved), std::pair(3.0, 1.0));
    EXPECT_TRUE(onItsCell(moved));
    EXPECT_TRUE(moved->multiSelected());
    ASSERT_TRUE(redo());
    EXPECT_EQ(cellOf(moved), std::pair(6.0, 3.0));
    EXPECT_TRUE(onItsCell(moved));
}

TEST_F(WorkspaceRevertTest, UndoingASelectionChangesOnlySelectionsAndStacking)
{
    const auto elements = threeRecorded();
    tool->multiSelector()->selectAll();
    ASSERT_EQ(tool->descriptions().back(), "selectAll");
    elements[0]->setX(elements[0]->x() + 4);

    ASSERT_TRUE(undo());
    EXPECT_FALSE(elements[0]->multiSelected());
    EXPECT_FALSE(elements[1]->multiSelected());
    EXPECT_TRUE(elements[2]->multiSelected());
    EXPECT_EQ(tool->multiSelector()->multiSelectObjectsArray()->size(), 1u);
    EXPECT_FALSE(onItsCell(elements[0])) << "a selection step moves nothing";
    EXPECT_EQ(onLayer(), elements);
}

TEST_F(WorkspaceRevertTest, UndoingRecyclingBringsTheSameElementsBackAsTheyWere)
{
    const auto elements = threeRecorded();
    // This turn gets no entry of its own; the angle is noted on the element as it is deleted, and
    // the undo brings it back.
    elements[1]->setRotation(90);
    tool->clearAllObjects(true, true);
    advance(1300ms);
    ASSERT_EQ(tool->descriptions().back(), "recycle");
    ASSERT_TRUE(onLayer().empty());
    EXPECT_EQ(space().recycledArray().size(), 3u);
    EXPECT_EQ(elements[1]->rotationPriorToDeletion(), 90);

    ASSERT_TRUE(undo());
    // Comparing with the original vector checks three things at once: the same objects rather than
    // copies, their number and their stacking order.
    ASSERT_EQ(onLayer(), elements);
    for (const auto& element : elements) {
        EXPECT_FALSE(element->beingDeleted());
        EXPECT_EQ(element->scaleX(), 1);
        EXPECT_EQ(element->scaleY(), 1);
        EXPECT_TRUE(onItsCell(element));
        EXPECT_TRUE(element->mouseEnabled());
    }
    EXPECT_EQ(elements[1]->rotation(), 90);
    EXPECT_TRUE(elements[2]->multiSelected());
    EXPECT_FALSE(elements[0]->multiSelected());
}

TEST_F(WorkspaceRevertTest, AnEntryWithoutAlteredObjectsLeavesEveryElementAlone)
{
    const auto elements = threeRecorded();
    // An entry given only a description names no altered objects, so undoing it has no element to
    // touch and the shift below stays.
    tool->addToHistory("setting change gridAlpha to 0.5");
    elements[0]->setX(elements[0]->x() + 4);
    ASSERT_TRUE(undo());
    EXPECT_FALSE(onItsCell(elements[0]));
    EXPECT_EQ(onLayer(), elements);
}

TEST_F(WorkspaceRevertTest, AnAlteredElementMissingFromTheWorkspaceRebuildsItFromTheSnapshot)
{
    const auto elements = threeRecorded();
    // It is created without a parent and never added, so the entry names an element that the
    // workspace does not hold.
    const auto stranger = DisplayObject1::create<SquareElement>(nullptr, {{"toolTarget", tool}});
    tool->addToHistory("move", std::vector<Ref<App_Element>>{stranger}, List{"x", "y", "multiSelected"});
    // Four changes outside the history, in position, cell number, stacking (adding a child again
    // puts it on top) and selection, show whether the rebuild restores each of them.
    elements[0]->setX(elements[0]->x() + 4);
    elements[0]->setGridX(9);
    space().objectLayer()->addChild(elements[0]);
    elements[2]->setMultiSelected(false);

    ASSERT_TRUE(undo());
    EXPECT_EQ(onLayer(), elements) << "in the recorded stacking order";
    EXPECT_EQ(cellOf(elements[0]), std::pair(1.0, 1.0));
    EXPECT_TRUE(onItsCell(elements[0]));
    EXPECT_TRUE(elements[2]->multiSelected());
    EXPECT_FALSE(stranger->parent());
}

TEST_F(WorkspaceRevertTest, ElementsMadeSmallerDuringARevertLandOnTheirOwnCells)
{
    const auto elements = threeRecorded();
    Halvex_Settings& settings = *tool->toolSettings();
    const double oldSize = settings.elementSize();
    // The flag has to be up before the zoom factor changes, because the grid and the elements are
    // resized within that call; no draw follows it.
    tool->appHistory()->setUndoInProgress(true);
    settings.setObjectZoomFactor(settings.sizeStepperMin());
    tool->appHistory()->setUndoInProgress(false);
    ASSERT_LT(settings.elementSize(), oldSize);
    ASSERT_EQ(grid().cellWidth(), settings.elementSize());
    for (const auto& element : elements) {
        EXPECT_TRUE(onItsCell(element)) << element->ID();
        EXPECT_EQ(element->drawWidth(), settings.elementSize());
    }
    EXPECT_EQ(cellOf(elements[2]), std::pair(3.0, 1.0));
}

TEST_F(WorkspaceRevertTest, AnAlteredItemThatNamesNoElementRebuildsInsteadOfFailing)
{
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved);
        const auto elements = threeRecorded();
        const std::vector<Ref<App_Element>> altered{elements[0]};
        if (moved)
            tool->addToHistory("move", altered, List{"x", "y", "multiSelected"});
        else
            tool->addToHistory("copy 1 object", altered);
        // The null is pushed into the entry after it was recorded, and both kinds of entry must
        // survive it.
        tool->appHistory()->historyArray().back()->objectsAlteredArray->push_back(nullptr);
        elements[1]->setGridX(12);
        ASSERT_TRUE(undo());
        EXPECT_EQ(onLayer(), elements);
        EXPECT_EQ(cellOf(elements[1]), std::pair(2.0, 1.0));
        // Clears the layer, so the next round again starts from three elements and its comparison
        // with onLayer() holds.
        for (const auto& element : elements)
            element->removeFromParent();
    }
}

TEST_F(WorkspaceRevertTest, UndoingACopyWhoseCopiesAreGoneRebuildsTheRecordedElements)
{
    const auto elements = threeRecorded();
    // `extra` came after the recorded drop, so it is not in the snapshot; the rebuild takes it off
    // and reports it as deleted.
    const auto extra = tool->place(8, 8);
    const auto stranger = DisplayObject1::create<SquareElement>(nullptr, {{"toolTarget", tool}});
    tool->addToHistory("copy 1 object", std::vector<Ref<App_Element>>{stranger});
    ASSERT_TRUE(undo());
    EXPECT_EQ(onLayer(), elements);
    EXPECT_FALSE(extra->parent());
    EXPECT_EQ(space().deletedElementArray(), std::vector<Ref<Halvex_Element>>{extra});
    EXPECT_TRUE(space().addedElementArray().empty());
}

TEST_F(WorkspaceRevertTest, UndoingACopyTakesOffTheCopiesOnly)
{
    const auto elements = threeRecorded();
    const auto copy = tool->place(8, 8, true);
    tool->addToHistory("copy 1 object", std::vector<Ref<App_Element>>{copy});
    ASSERT_TRUE(undo());
    EXPECT_EQ(onLayer(), elements);
    EXPECT_EQ(space().deletedElementArray(), std::vector<Ref<Halvex_Element>>{copy});
    EXPECT_TRUE(elements[2]->multiSelected());
    ASSERT_TRUE(redo());
    EXPECT_EQ(onLayer().back(), copy);
    EXPECT_EQ(space().addedElementArray(), std::vector<Ref<Halvex_Element>>{copy});
    EXPECT_TRUE(copy->multiSelected());
}

} // namespace
} // namespace velmora
