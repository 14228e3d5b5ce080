/*
 * Hands clones with their copies straight to the workspace and checks what becomes of them:
 * elements on neighbouring cells with one history entry, or a flight into the bin without one. No
 * drag takes place, so the clone's position, and in one test the pointer's, decides the outcome.
 * Expected places come from the grid's own getClosestX and getClosestY, so the tests hold no pixel
 * positions of cells. Undo and redo are checked against the same element objects, and further
 * tests call snapping, drag limits and size enforcement directly.
 */
#include "tests/apps/tools/halvex/WorkspaceFixture.h"

#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/ui/dragging/DraggableInteractiveObject.h"

namespace velmora {
namespace {

class WorkspaceDropTest : public WorkspaceTest {
protected:
    /// Drops a group of five whose first member lands at cell (2, 3), next to two elements already there.
    std::vector<Ref<Halvex_Element>> dropFive()
    {
        // The second element is placed selected, so the tests can see the drop take its selection
        // away and undo give it back.
        before = {tool->place(0, 0), tool->place(0, 1, true)};
        // Recorded before the drop, so that undo has an entry with these two elements to go back
        // to.
        space().addNewToHistory({before[0], before[1]});
        // The offsets of 7 and -6 put the clone beside its cell, so the drop has something to
        // snap. The clone and its 4 copies make five.
        const auto clone = cloneWithCopies(*tool, {grid().getClosestX(2) + 7, grid().getClosestY(3) - 6}, 4);
        space().addSelectionToWorkspace(clone);
        std::vector<Ref<Halvex_Element>> dropped = onLayer();
        // New elements lie above the older ones, so the first two on the layer are those placed
        // before the drop.
        dropped.erase(dropped.begin(), dropped.begin() + 2);
        return dropped;
    }

    std::vector<Ref<Halvex_Element>> before;
};

TEST_F(WorkspaceDropTest, DroppedGroupBecomesFiveSelectedElementsOnConsecutiveCellsInOneEntry)
{
    const auto dropped = dropFive();
    ASSERT_EQ(dropped.size(), 5u);
    std::set<unsigned> ids;
    for (std::size_t index = 0; index < dropped.size(); ++index) {
        const auto& element = dropped[index];
        ids.insert(element->ID());
        EXPECT_TRUE(element->multiSelected());
        // The five stand in columns 2 to 6 of row 3, in the order in which they lie on the layer.
        EXPECT_EQ(element->gridX(), 2 + static_cast<double>(index));
        EXPECT_EQ(element->gridY(), 3);
        EXPECT_EQ(element->x(), grid().getClosestX(element->gridX()));
        EXPECT_EQ(element->parent(), space().objectLayer());
    }
    // A set keeps an ID once, so five entries mean that no two elements share one.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_FALSE(before[1]->multiSelected());
    EXPECT_EQ(tool->multiSelector()->multiSelectObjectsArray()->size(), 5u);

    ASSERT_EQ(tool->descriptions().back(), "addNew");
    const Ref<HistoryEntry> entry = tool->appHistory()->historyArray().back();
    ASSERT_TRUE(entry->objectsAlteredArray);
    EXPECT_EQ(entry->objectsAlteredArray->size(), 5u);
    ASSERT_TRUE(entry->objectCollectionsArray);
    const ElementSnapshot& snapshot = *entry->objectCollectionsArray;
    // The entry lists the 5 new elements as altered, but its snapshot holds the whole layer: 2 + 5
    // = 7.
    ASSERT_EQ(snapshot.size(), 7u);
    for (std::size_t index = 0; index < snapshot.size(); ++index) {
        EXPECT_EQ(snapshot[index].childIndex, snapshot[index].childPointer->childIndex());
        // The snapshot runs from the bottom of the layer to the top, which keeps the stacking
        // order for a later restore.
        if (index > 0) {
            EXPECT_GT(snapshot[index].childIndex, snapshot[index - 1].childIndex);
        }
        EXPECT_EQ(snapshot[index].properties["gridX"], snapshot[index].childPointer->gridX());
        EXPECT_EQ(snapshot[index].properties["beingDeleted"], false);
    }
    EXPECT_EQ(space().currentObjectScaleX(), 1);
}

TEST_F(WorkspaceDropTest, UndoTakesTheDropOffAndRedoPutsTheSameElementsBackSelectedOnTop)
{
    const auto dropped = dropFive();
    ASSERT_TRUE(undo());
    // The same two objects in the same order, not copies made from the entry.
    EXPECT_EQ(onLayer(), before);
    for (const auto& element : dropped)
        EXPECT_FALSE(element->parent());
    EXPECT_TRUE(before[1]->multiSelected()) << "the entry undone to recorded it selected";
    EXPECT_EQ(before[1]->gridY(), 1);

    ASSERT_TRUE(redo());
    const auto all = onLayer();
    ASSERT_EQ(all.size(), 7u);
    // Redo brings back the very elements that undo took off, above the older two and in their old
    // order.
    EXPECT_EQ(std::vector(all.begin() + 2, all.end()), dropped);
    for (const auto& element : dropped) {
        EXPECT_TRUE(element->multiSelected());
        EXPECT_EQ(element->y(), grid().getClosestY(3));
    }
    EXPECT_FALSE(before[1]->multiSelected());
    EXPECT_EQ(tool->multiSelector()->multiSelectObjectsArray()->size(), 5u);
}

TEST_F(WorkspaceDropTest, ReleaseOverTheBinFliesTheCloneAwayWithoutAnEntry)
{
    const Ref<RecycleBin1> bin = tool->recycleArea()->recycle_btn();
    const Point centre = bin->localToGlobal({bin->drawWidth() / 2, bin->drawHeight() / 2});
    // The clone is placed in the layer's coordinates, so the bin's centre goes from the bin to the
    // stage and from there to the layer.
    const Point onLayer = space().objectLayer()->globalToLocal(centre);
    const auto clone = cloneWithCopies(*tool, onLayer, 0);
    const std::size_t entries = tool->appHistory()->historyArray().size();
    space().addSelectionToWorkspace(clone);
    EXPECT_TRUE(clone->beingDeleted());
    // Interaction is blocked during the flight and has to be free again once the clone is gone.
    EXPECT_FALSE(tool->allowInteraction());
    advance(1300ms);
    EXPECT_FALSE(clone->parent());
    EXPECT_TRUE(tool->allowInteraction());
    EXPECT_FALSE(tool->skipNextAddToHistory());
    EXPECT_EQ(tool->appHistory()->historyArray().size(), entries);
    // Compares the whole list, so a second sound would fail as well.
    EXPECT_EQ(services().speaker->played, std::vector<std::string>{"Poof"});
}

TEST_F(WorkspaceDropTest, ToHistoryArrayLeavesOutElementsOnTheirWayToTheBin)
{
    const auto staying = tool->place(1, 1);
    const auto going = tool->place(2, 1);
    // Just the flag is set; the element still lies on the layer, and the snapshot has to leave it
    // out all the same.
    going->setBeingDeleted(true);
    const ElementSnapshot snapshot = space().toHistoryArray();
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot[0].childPointer, staying);
}

TEST_F(WorkspaceDropTest, SnappingAGroupClampsColumnsPastTheGridOnly)
{
    const auto far = tool->place(grid().maxGridX() + 5, 1);
    const auto left = tool->place(-2, 1);
    const double last = grid().maxGridX();
    // True with the far element in the group, and false below for the left one alone, although
    // column -2 lies outside the grid too.
    EXPECT_TRUE(space().snapGroupToGrid({far, left}));
    EXPECT_EQ(far->gridX(), last);
    EXPECT_EQ(far->x(), grid().getClosestX(last));
    EXPECT_EQ(left->gridX(), -2);
    EXPECT_FALSE(space().snapGroupToGrid({left}));
}

TEST_F(WorkspaceTest, SnappingAnElementThatWasNeverOnACellPutsItOnTheNearest)
{
    const auto element = DisplayObject1::create<SquareElement>(
        tool->space()->objectLayer(), {{"toolTarget", tool}, {"elementSize", 25}, {"x", 87}, {"y", 140}});
    // An element made directly on the layer has no cell yet, and its column is NaN until it is
    // snapped.
    ASSERT_TRUE(std::isnan(element->gridX()));
    tool->space()->snapAllValidObjectsToGrid();
    EXPECT_EQ(element->x(), grid().getClosestX(element->gridX()));
    // The column is the distance from the grid's left offset in cell widths, rounded to the
    // nearest whole number.
    EXPECT_EQ(element->gridX(), round((87 - grid().xOffset()) / grid().cellWidth()));
}

TEST_F(WorkspaceDropTest, SplitCopiesTakeTheTransparencyOfTheDroppedElement)
{
    const auto clone = cloneWithCopies(*tool, {grid().getClosestX(2), grid().getClosestY(2)}, 2);
    // The clone and its copies all get 0.8. The split elements must have 0.8 as well, not the
    // product 0.64.
    clone->setAlpha(0.8);
    for (const Ref<DisplayObject>& copy : clone->children())
        copy->setAlpha(0.8);
    space().addSelectionToWorkspace(clone);
    const auto dropped = onLayer();
    ASSERT_EQ(dropped.size(), 3u);
    for (const auto& element : dropped)
        EXPECT_DOUBLE_EQ(element->alpha(), 0.8);
}

TEST_F(WorkspaceDropTest, ReleaseWithThePointerOnTheBinRecyclesACloneLyingInsideTheWorkspace)
{
    const Ref<RecycleBin1> bin = tool->recycleArea()->recycle_btn();
    move(bin->localToGlobal({bin->drawWidth() / 2, bin->drawHeight() / 2}));
    const auto clone = cloneWithCopies(*tool, {grid().getClosestX(2), grid().getClosestY(3)}, 0);
    // The place itself is valid, so the pointer on the bin is the only reason left for recycling
    // the clone.
    ASSERT_EQ(space().testValidLocation(clone, true), "success - complete");
    const std::size_t entries = tool->appHistory()->historyArray().size();
    space().addSelectionToWorkspace(clone);
    EXPECT_TRUE(clone->beingDeleted());
    advance(1300ms);
    EXPECT_FALSE(clone->parent());
    EXPECT_EQ(tool->appHistory()->historyArray().size(), entries);
}

TEST_F(WorkspaceDropTest, CloneReleasedOverTheSizingPanelIsStillDroppedOnTheGridAndRecorded)
{
    const auto panel = tool->sizingPanel();
    ASSERT_TRUE(panel && panel->visible());
    const Point corner = space().objectLayer()->globalToLocal(panel->localToGlobal({0, 0}));
    const auto clone = cloneWithCopies(*tool, corner, 0);
    // Unlike a release over the bin, this place calls for an adjustment, so the clone is moved
    // onto the grid and kept.
    ASSERT_EQ(space().testValidLocation(clone, true), "positionAdjustButtonBarPanel");
    space().addSelectionToWorkspace(clone);
    EXPECT_FALSE(clone->beingDeleted());
    EXPECT_EQ(clone->parent(), space().objectLayer());
    EXPECT_TRUE(clone->multiSelected());
    EXPECT_LE(clone->gridX(), grid().maxGridX());
    EXPECT_LE(clone->gridY(), grid().maxGridY());
    EXPECT_EQ(clone->x(), grid().getClosestX(clone->gridX()));
    EXPECT_EQ(clone->y(), grid().getClosestY(clone->gridY()));
    EXPECT_EQ(tool->descriptions().back(), "addNew");
}

TEST_F(WorkspaceDropTest, DragLimitsOfACloneKeepItsBoxWithItsCopiesInsideTheMargins)
{
    const auto clone = cloneWithCopies(*tool, {grid().getClosestX(2), grid().getClosestY(3)}, 2);
    const auto controller = DraggableInteractiveObject::create({{"dragger", clone}, {"floatToTop", false}});
    space().setDragGlobalExtrema(controller, true);
    const App_MultiSelect& selector = *tool->multiSelector();
    const double offset = tool->margin();
    // Puts the clone at a limit and gives its box in the parent's coordinates, with the copies
    // included.
    const auto boxAt = [&](double x, double y) {
        clone->setX(x);
        clone->setY(y);
        return clone->getBounds(clone->parent());
    };
    const Rectangle lowest = boxAt(controller->restrictDragGlobalMinX(), controller->restrictDragGlobalMinY());
    EXPECT_NEAR(lowest.left(), selector.moveLeftMargin() + offset, 1);
    EXPECT_NEAR(lowest.top(), selector.moveTopMargin() + offset, 1);
    // Together with the check above, the left edge may lie up to 1 inside the margin but not
    // outside it.
    EXPECT_GE(lowest.left(), selector.moveLeftMargin() + offset);
    const Rectangle highest = boxAt(controller->restrictDragGlobalMaxX(), controller->restrictDragGlobalMaxY());
    EXPECT_NEAR(highest.right(), stage()->stageWidth() - selector.moveRightMargin() + offset, 1);
    EXPECT_NEAR(highest.bottom(), stage()->stageHeight() - selector.moveBottomMargin() + offset, 1);
    EXPECT_LE(highest.right(), stage()->stageWidth() - selector.moveRightMargin() + offset);
    // The clone and 2 copies are three elements wide, which shows that the limits were tested with
    // the whole group and not with the clone alone.
    EXPECT_GT(highest.width, 3 * tool->toolSettings()->elementSize() - 1);
}

TEST_F(WorkspaceDropTest, EnforcingSizeAndPositionPutsEveryElementBackOnItsCellAtTheSettingSize)
{
    const double size = tool->toolSettings()->elementSize();
    const auto resized = tool->place(1, 2);
    const auto shifted = tool->place(3, 4);
    // One element gets the wrong size and the other the wrong place, so both corrections are seen
    // in a single call.
    resized->setElementSize(size * 2);
    shifted->setX(shifted->x() + 11);
    shifted->setY(shifted->y() - 7);
    space().enforceSizeAndPosition();
    for (const auto& element : {resized, shifted}) {
        EXPECT_EQ(element->elementSize(), size);
        EXPECT_EQ(element->x(), grid().getClosestX(element->gridX()));
        EXPECT_EQ(element->y(), grid().getClosestY(element->gridY()));
    }
    // The shift of 11 and -7 did not change its cell: it goes back to column 3, row 4.
    EXPECT_EQ(shifted->gridX(), 3);
    EXPECT_EQ(shifted->gridY(), 4);
}

} // namespace
} // namespace velmora
