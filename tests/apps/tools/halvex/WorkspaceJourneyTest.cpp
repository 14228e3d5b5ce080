/*
 * Plays whole user journeys on a started tool: drops, undo and redo, recycling, wheel and pinch
 * zoom, window and size changes. Undo, size changes and the flight to the bin take time on the
 * test clock, so a test waits for the busy indicator or advances the clock before it looks at the
 * outcome. Results are read from the elements on the workspace, the grid they sit on and the
 * descriptions in the history. The fixtures for crowds and releases build on one base that starts
 * the tool and offers these steps.
 */
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/display/icons/RecycleBin1.h"
#include "platform/events/GestureEvent.h"
#include "tests/apps/tools/halvex/WorkspaceFixture.h"
#include "tests/support/HalvexTestTool.h"
#include "tests/support/TestReflected.h"

namespace velmora {
namespace {

/// The framework's test tool with square elements.
class SquareTool : public HalvexTestTool {
public:
    TEST_REFLECTED(SquareTool, HalvexTestTool)

protected:
    // The base call comes first because the next line changes the settings it sets up. The grid
    // divisions stay as the base leaves them, so a test that needs one cell per element sets that
    // itself.
    void instantiateSettings() override
    {
        HalvexTestTool::instantiateSettings();
        toolSettings()->setElementClass(classOf<SquareElement>());
    }
};

class WorkspaceJourneyTest : public StageTest {
protected:
    void SetUp() override
    {
        restart({});
        tool = make<SquareTool>();
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // tool that did not start.
        ASSERT_TRUE(HalvexTestTool::startUp(*this));
    }

    Halvex_Workspace& space() const { return *tool->workspace(); }
    /// Runs the clock for at most five seconds, until the busy indicator has gone; answers whether it has.
    bool untilTheBusyIndicatorIsGone()
    {
        return advanceUntil([this] { return !tool->statusArea()->visible(); }, 5s);
    }
    std::vector<Ref<Halvex_Element>> elements() const { return tool->elementsOnWorkspace(); }

    /// A clone with `copies` copies in a row, released at that point of the object layer.
    void drop(Point at, int copies) { space().addSelectionToWorkspace(cloneWithCopies(*tool, at, copies)); }

    /// Undo or redo, and the busy indicator's wait.
    void step(bool undo)
    {
        // A refused undo or redo fails the test here, which also catches a history with fewer
        // entries than the test assumes.
        ASSERT_TRUE(undo ? tool->appHistory()->undo() : tool->appHistory()->redo());
        ASSERT_TRUE(untilTheBusyIndicatorIsGone());
        advance(700ms);
    }

    // Each element's noted cell must lie in the grid and its pixel position must match that cell
    // exactly. With 19 columns, column 18 passes as 18 + 1 <= 19. An empty workspace passes too,
    // so tests that could lose elements also check the count.
    bool allOnTheGrid() const
    {
        const Halvex_Grid& grid = *space().ssGrid();
        return std::ranges::all_of(elements(), [&](const Ref<Halvex_Element>& element) {
            return element->gridX() >= 0 && element->gridX() + 1 <= grid.maxGridX() && element->gridY() >= 0 &&
                   element->gridY() + 1 <= grid.maxGridY() && element->x() == grid.getClosestX(element->gridX()) &&
                   element->y() == grid.getClosestY(element->gridY());
        });
    }

    // Weak, so the fixture does not itself keep the tool alive.
    Weak<SquareTool> tool;
};

TEST_F(WorkspaceJourneyTest, DropUndoRedoRecycleAndShrinkTheWindow)
{
    const Halvex_Grid& grid = *space().ssGrid();
    // The clone counts as an element along with its copies: the first drop gives three and the
    // second one, four in total. Each drop is its own history entry, which the undo steps below
    // take back one at a time.
    drop({grid.getClosestX(4), grid.getClosestY(2)}, 2);
    drop({grid.getClosestX(grid.maxGridX() - 2), grid.getClosestY(5)}, 0);
    ASSERT_EQ(elements().size(), 4u);
    EXPECT_EQ(tool->descriptions().back(), "addNew");
    EXPECT_TRUE(allOnTheGrid());
    const auto all = elements();
    // The first three are the first drop. Undo and redo are compared with these lists, so they
    // have to bring back the same elements in the same order.
    const auto group = std::vector(all.begin(), all.begin() + 3);

    step(true);
    EXPECT_EQ(elements(), group);
    step(true);
    EXPECT_TRUE(elements().empty());
    step(false);
    step(false);
    EXPECT_EQ(elements(), all);
    EXPECT_TRUE(allOnTheGrid());

    const double farColumn = all.back()->gridX();
    resize(700, 500);
    advance(3s);
    // Without this check the test could pass on a window still wide enough, where nothing had to
    // fold.
    ASSERT_LT(space().ssGrid()->maxGridX(), farColumn + 1) << "the window no longer has room for that column";

    EXPECT_TRUE(allOnTheGrid()) << "the element at the right edge folded back in";
    EXPECT_EQ(elements().size(), 4u);

    tool->recycleAll();
    // Shortly after the start the elements are still on their way and interaction is blocked; once
    // the flight is over they are gone and it is allowed again.
    advance(100ms);
    EXPECT_FALSE(tool->allowInteraction());
    advance(1500ms);
    EXPECT_TRUE(elements().empty());
    EXPECT_EQ(tool->descriptions().back(), "recycle");
    EXPECT_TRUE(tool->allowInteraction());
    step(true);
    EXPECT_EQ(elements().size(), 4u);
    EXPECT_TRUE(allOnTheGrid());
}

/// Many elements on a large screen. Their speed is measured in the workspace benchmarks.
class WorkspaceCrowdTest : public WorkspaceJourneyTest {
protected:
    // Replaces the base set-up instead of calling it, because the larger stage must exist before
    // the tool is made and laid out.
    void SetUp() override
    {
        restart({.width = 1920, .height = 1080});
        tool = make<SquareTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(*this));
    }

    /// Many elements, two to a cell, recorded as one drop.
    std::vector<Ref<Halvex_Element>> fill(int count)
    {
        const Halvex_Grid& grid = *space().ssGrid();
        const int columns = toInt(grid.maxGridX());
        std::vector<Ref<Halvex_Element>> placed;
        const double size = tool->toolSettings()->elementSize();
        for (int index = 0; index < count; ++index) {
            const auto element = DisplayObject1::create<SquareElement>(space().objectLayer(),
                                                                       {{"toolTarget", tool}, {"elementSize", size}});
            // Integer division pairs the elements: with 40 columns, indexes 0 and 1 share the
            // first cell, and indexes 80 and 81 give 40, which wraps to column 0 of row 1.
            space().ssGrid()->placeObjectByGridCoordinates(element, (index / 2) % columns, (index / 2) / columns);
            tool->multiSelector()->registerObject(element, false, false, false);
            placed.push_back(element);
        }
        // One call for the whole list makes one entry, so a single undo removes every element.
        space().addNewToHistory(placed);
        return placed;
    }
};

TEST_F(WorkspaceCrowdTest, UndoAndRedoOfTwoThousandElementsRestoreEachStep)
{
    constexpr int COUNT = 2000;
    const auto placed = fill(COUNT);
    tool->multiSelector()->selectAll();
    ASSERT_EQ(tool->descriptions().back(), "selectAll");
    // The history holds the drop and then the selection. The first undo empties the selection, the
    // second takes the elements away, and one redo brings back the drop alone.
    step(true);
    EXPECT_EQ(tool->multiSelector()->multiSelectObjectsArray()->size(), 0u);
    step(true);
    EXPECT_TRUE(elements().empty());
    step(false);
    EXPECT_EQ(elements().size(), static_cast<std::size_t>(COUNT));

    // The elements are moved directly and the entry is added afterwards, naming the properties it
    // covers. Undo must then return them to the positions held before the move.
    for (const auto& element : placed)
        space().ssGrid()->placeObjectByGridCoordinates(element, element->gridX() + 1, element->gridY());
    tool->addToHistory("move", std::vector<Ref<App_Element>>(placed.begin(), placed.end()),
                       List{"x", "y", "multiSelected"});
    step(true);
    // The last index is 1999, so its cell number is 999 and its column the remainder of 999 by the
    // column count, without the 1 added by the move.
    EXPECT_EQ(placed.back()->x(),
              space().ssGrid()->getClosestX(((COUNT - 1) / 2) % toInt(space().ssGrid()->maxGridX())));

    tool->recycleAll();
    advance(1500ms);
    ASSERT_EQ(tool->descriptions().back(), "recycle");
    step(true);
    EXPECT_EQ(elements().size(), static_cast<std::size_t>(COUNT));
}

using WorkspaceZoomTest = WorkspaceJourneyTest;

TEST_F(WorkspaceZoomTest, OneWheelNotchChangesTheZoomFactorByOneStepAndNothingPastTheLargest)
{
    Halvex_Settings& settings = *tool->toolSettings();
    const double step = settings.objectZoomFactorValue()->stepSize();
    // Starting one step below the largest factor leaves the notch down a full step to take, and
    // puts the factor at the largest less two steps.
    settings.setObjectZoomFactor(settings.sizeStepperMax() - step);
    untilTheBusyIndicatorIsGone();
    const double before = settings.objectZoomFactor();
    const Point centre = space().getBounds(stage()).centre();

    wheel(centre, -1);
    EXPECT_TRUE(tool->statusArea()->visible()) << "the size changes behind the busy indicator";
    ASSERT_TRUE(untilTheBusyIndicatorIsGone());
    EXPECT_EQ(settings.objectZoomFactor(), before - step);

    settings.setObjectZoomFactor(settings.sizeStepperMax());
    untilTheBusyIndicatorIsGone();
    // At the largest factor a notch up must not even start a size change, so the indicator has to
    // stay hidden.
    wheel(centre, 1);
    EXPECT_FALSE(tool->statusArea()->visible());
    EXPECT_EQ(settings.objectZoomFactor(), settings.sizeStepperMax());
}

// A touchpad turns the wheel by small fractions, each far apart from the next; only a whole notch of them is a step.
TEST_F(WorkspaceZoomTest, ATouchpadsSmallTurnsAddUpToOneStepANotch)
{
    Halvex_Settings& settings = *tool->toolSettings();
    const double step = settings.objectZoomFactorValue()->stepSize();
    const double before = settings.objectZoomFactor();
    const Point centre = space().getBounds(stage()).centre();

    // Three quarter notches add up to 0.75 and change nothing; the fourth completes a whole notch
    // and gives one step. The wait between turns shows that the remainder outlasts a pause.
    for (int turn = 0; turn < 3; ++turn) {
        wheel(centre, 0.25);
        untilTheBusyIndicatorIsGone();
        EXPECT_EQ(settings.objectZoomFactor(), before) << "a quarter notch steps nothing, turn " << turn;
    }
    wheel(centre, 0.25);
    ASSERT_TRUE(untilTheBusyIndicatorIsGone());
    EXPECT_EQ(settings.objectZoomFactor(), before + step);

    // The direction counts: if the two halves were added by size alone they would make a whole
    // notch and a step.
    wheel(centre, 0.5);
    untilTheBusyIndicatorIsGone();
    wheel(centre, -0.5);
    untilTheBusyIndicatorIsGone();
    EXPECT_EQ(settings.objectZoomFactor(), before + step) << "half a notch back does not finish half a notch forward";
}

TEST_F(WorkspaceZoomTest, APinchAsksForAStepOnceItsRunningScalePassesTheThreshold)
{
    Halvex_Settings& settings = *tool->toolSettings();
    // From the smallest factor there is room for the step up that the pinch asks for.
    settings.setObjectZoomFactor(settings.sizeStepperMin());
    untilTheBusyIndicatorIsGone();
    GestureEvent begin(GestureEvent::GESTURE_BEGAN);
    space().onZoomGestureBegin(begin);
    GestureEvent report(GestureEvent::GESTURE_CHANGED);
    // Each report carries the scale since the one before, so they multiply: two give 1.0404, which
    // is not yet enough, and the third gives about 1.0612, which passes the threshold.
    report.scaleX = report.scaleY = 1.02;
    space().onZoomGestureChange(report);
    space().onZoomGestureChange(report);
    EXPECT_FALSE(tool->statusArea()->visible());
    space().onZoomGestureChange(report);
    EXPECT_NEAR(space().cumulativeZoomScale(), 1.02 * 1.02 * 1.02, 1e-12);
    EXPECT_TRUE(tool->statusArea()->visible()) << "one step up is on its way";
    ASSERT_TRUE(untilTheBusyIndicatorIsGone());
    EXPECT_GT(settings.objectZoomFactor(), settings.sizeStepperMin());

    report.scaleX = report.scaleY = 0.99;
    // After a step the running scale starts again from 1. Had it gone on, this report would leave
    // about 1.0506 instead of 0.99.
    space().onZoomGestureChange(report);
    EXPECT_DOUBLE_EQ(space().cumulativeZoomScale(), 0.99);
    EXPECT_FALSE(tool->statusArea()->visible());
    GestureEvent end(GestureEvent::GESTURE_ENDED);
    space().onZoomGestureEnd(end);
}

using WorkspaceShrinkTest = WorkspaceJourneyTest;

TEST_F(WorkspaceShrinkTest, ShrinksStepByStepUntilAnElementPastTheEdgeFits)
{
    Halvex_Settings& settings = *tool->toolSettings();
    settings.setObjectZoomFactor(settings.sizeStepperMax());
    untilTheBusyIndicatorIsGone();
    const double largest = settings.objectZoomFactor();
    const Halvex_Grid& before = *space().ssGrid();
    // Three past the column count of the largest size, where the cells are widest and the fewest
    // columns fit.
    const double column = before.maxGridX() + 3;
    const auto element = DisplayObject1::create<SquareElement>(
        space().objectLayer(), {{"toolTarget", tool}, {"elementSize", settings.elementSize()}});
    space().ssGrid()->placeObjectByGridCoordinates(element, column, 1);
    tool->multiSelector()->registerObject(element, false, false, false);

    // The bare call folds and keeps the size; with these arguments the zoom factor goes down until
    // the element fits. Its drawn width has to follow the new element size, and the history's
    // maximum factor the new factor.
    space().placeObjectsProportionally(true, NaN, NaN, true);
    EXPECT_LT(settings.objectZoomFactor(), largest);
    EXPECT_EQ(settings.maximumHistoryObjectZoomFactor(), settings.objectZoomFactor());
    EXPECT_EQ(element->drawWidth(), settings.elementSize());
    const Halvex_Grid& after = *space().ssGrid();
    EXPECT_LE(element->gridX() + 1, after.maxGridX());
    EXPECT_EQ(element->x(), after.getClosestX(element->gridX()));
    // The flag must be down again when the call returns, even though the size changed during the
    // placement.
    EXPECT_FALSE(as<Halvex_WorkspaceFolding>(tool->workspace())->placeInProgress());
}

class WorkspaceReleaseTest : public WorkspaceJourneyTest {
protected:
    // The pointer helpers work in stage coordinates, whereas a drop takes a point on the object
    // layer, so a stage point goes through `onLayer` first.
    Point binCentre() const { return tool->recycleArea()->recycle_btn()->getBounds(stage()).centre(); }
    Point onLayer(Point global) const { return space().objectLayer()->globalToLocal(global); }
};

TEST_F(WorkspaceReleaseTest, ACloneOverTheSizingPanelIsStillDroppedOntoTheGrid)
{
    const Ref<DisplayObject> panel = tool->sizingPanel();
    ASSERT_TRUE(panel);
    // The clone's origin lands on the middle of the panel, and still both elements must reach the
    // grid: the panel does not turn a drop away.
    const Point corner = onLayer(panel->getBounds(stage()).centre());
    drop(corner, 1);
    ASSERT_EQ(elements().size(), 2u);
    EXPECT_EQ(tool->descriptions().back(), "addNew");
    EXPECT_TRUE(allOnTheGrid());
}

TEST_F(WorkspaceReleaseTest, AReleaseWithThePointerOnTheBinRecyclesACloneThatLiesInside)
{
    const std::size_t entries = tool->descriptions().size();
    // The pointer must be on the bin before the release, because its position decides and not the
    // clone's, which lies in the middle of the workspace. The clone was never recorded as added,
    // so its removal adds no entry either.
    move(binCentre());
    drop(onLayer(space().getBounds(stage()).centre()), 0);
    advance(1500ms);
    EXPECT_TRUE(elements().empty());
    EXPECT_EQ(tool->descriptions().size(), entries);
    EXPECT_TRUE(tool->allowInteraction());
}

TEST_F(WorkspaceReleaseTest, DraggingOneOfThreeSelectedOntoTheBinRecyclesAllThreeInOneEntry)
{
    const Halvex_Grid& grid = *space().ssGrid();
    drop({grid.getClosestX(10), grid.getClosestY(4)}, 2);
    const auto three = elements();
    // A drop leaves its elements selected, so dragging the first takes the other two along without
    // a separate selection.
    ASSERT_EQ(tool->multiSelector()->multiSelectObjectsArray()->size(), 3u);
    drag(three[0], binCentre());
    advance(1500ms);
    EXPECT_TRUE(elements().empty());
    ASSERT_EQ(tool->descriptions().back(), "recycle");
    EXPECT_EQ(tool->appHistory()->historyArray().back()->objectsAlteredArray->size(), 3u);
    // The drag must not leave a move entry beside the recycling, or one undo would not bring the
    // three back. The skip flag has to be down at the end so that the next action is recorded.
    EXPECT_EQ(std::ranges::count(tool->descriptions(), "move"), 0);
    EXPECT_TRUE(tool->allowInteraction());
    EXPECT_FALSE(tool->skipNextAddToHistory());
}

using WorkspaceSizeTest = WorkspaceJourneyTest;

TEST_F(WorkspaceSizeTest, AnnotationBeingLoadedScalesWithTheCells)
{
    Halvex_Settings& settings = *tool->toolSettings();
    const double oldCell = space().ssGrid()->cellWidth();
    // The load flag must be up before the size changes, for that makes the annotation layer scale
    // even though it is empty. If cells went from 25 to 20 pixels, the multiplier would be 20 / 25
    // = 0.8.
    tool->setLoadInProgress(true);
    settings.setObjectZoomFactor(settings.sizeStepperMin());
    untilTheBusyIndicatorIsGone();
    const double newCell = space().ssGrid()->cellWidth();
    // With equal cells the expected ratio would be 1 and would prove nothing.
    ASSERT_NE(newCell, oldCell);
    EXPECT_EQ(settings.scaleAnnotationInitialWidth(), oldCell);
    EXPECT_DOUBLE_EQ(tool->annotationLayer()->scaleMultiplier(), newCell / oldCell);
    tool->setLoadInProgress(false);
    settings.setObjectZoomFactor(settings.sizeStepperMax());
    EXPECT_EQ(tool->annotationLayer()->scaleMultiplier(), 1) << "an empty canvas outside a load keeps its size";
}

TEST_F(WorkspaceSizeTest, ASmallerSizeKeepsEveryElementOnItsCellAndALargerOneFolds)
{
    Halvex_Settings& settings = *tool->toolSettings();
    const Halvex_Grid& grid = *space().ssGrid();
    drop({grid.getClosestX(3), grid.getClosestY(2)}, 1);
    drop({grid.getClosestX(grid.maxGridX() - 1), grid.getClosestY(6)}, 0);
    const auto placed = elements();
    const double copyColumn = placed[1]->gridX();
    const double cell = space().ssGrid()->cellWidth();
    // Smaller cells mean more columns, so each element can keep its column number and only its
    // pixel position changes; nothing has to be bumped.
    settings.setObjectZoomFactor(settings.sizeStepperMin());
    ASSERT_LT(space().ssGrid()->cellWidth(), cell);
    EXPECT_EQ(placed[0]->gridX(), 3);
    EXPECT_EQ(placed[1]->gridX(), copyColumn);
    EXPECT_TRUE(allOnTheGrid());
    EXPECT_FALSE(space().hadBumpingOnUpdate());

    const double columns = space().ssGrid()->maxGridX();
    // The last column of the smallest size does not exist at the largest, so growing the cells has
    // to fold or bump this element back in.
    space().ssGrid()->placeObjectByGridCoordinates(placed[2], columns - 1, 6);
    settings.setObjectZoomFactor(settings.sizeStepperMax());
    EXPECT_TRUE(space().hadBumpingOnUpdate()) << "the element at the far right no longer fitted";
    EXPECT_TRUE(allOnTheGrid());
    EXPECT_FALSE(space().bumpedOnUpdateArray().empty());
}

TEST_F(WorkspaceCrowdTest, ASizeStepOfTwoThousandElementsKeepsThemOnTheGrid)
{
    fill(2000);
    Halvex_Settings& settings = *tool->toolSettings();
    // Going down a step makes room, so a crowd with two elements to a cell must come through with
    // each still on a valid cell.
    settings.setObjectZoomFactor(settings.objectZoomFactor() - settings.objectZoomFactorValue()->stepSize());
    EXPECT_TRUE(allOnTheGrid());
}

TEST_F(WorkspaceCrowdTest, TwoThousandElementsFlyingToTheBinAreAllRecycled)
{
    fill(2000);
    paint();
    tool->recycleAll();
    advance(300ms);
    // Painting frame by frame makes the drawing code meet the elements in mid-flight, which
    // advancing the clock alone need not do.
    for (int frame = 0; frame < 10; ++frame) {
        advanceFrames(1);
        paint();
    }
    advance(1500ms);
    EXPECT_TRUE(elements().empty());
}

TEST_F(WorkspaceShrinkTest, AShrinkWhileOpeningADocumentIsRecordedOnceWhateverItsSteps)
{
    Halvex_Settings& settings = *tool->toolSettings();
    settings.setObjectZoomFactor(settings.sizeStepperMax());
    untilTheBusyIndicatorIsGone();
    const double largest = settings.objectZoomFactor();
    const auto element = DisplayObject1::create<SquareElement>(
        space().objectLayer(), {{"toolTarget", tool}, {"elementSize", settings.elementSize()}});
    // Far enough out that one step is not enough: with 20 columns the element sits at column 32,
    // and the cells must shrink to roughly 0.6 of their width before it fits.
    space().ssGrid()->placeObjectByGridCoordinates(element, space().ssGrid()->maxGridX() * 1.6, 1);
    tool->multiSelector()->registerObject(element, false, false, false);
    const std::size_t entries = tool->descriptions().size();

    tool->setLoadInProgress(true);
    // The skip flag would normally hold back the next entry. The shrink must be recorded all the
    // same, and must leave the flag up for the rest of the load.
    tool->setSkipNextAddToHistory(true);
    space().placeObjectsProportionally(true, NaN, NaN, true);
    EXPECT_TRUE(tool->skipNextAddToHistory()) << "the load goes on unrecorded";
    tool->setSkipNextAddToHistory(false);
    tool->setLoadInProgress(false);

    ASSERT_LT(settings.objectZoomFactor(), largest - settings.objectZoomFactorValue()->stepSize())
        << "the shrink took more than one step";
    // Several steps, but a single entry, so that one undo covers the whole shrink.
    ASSERT_EQ(tool->descriptions().size(), entries + 1);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // description begins with this text.
    EXPECT_EQ(tool->descriptions().back().rfind("setting change objectZoomFactor", 0), 0u)
        << tool->descriptions().back();
    const auto& snapshot = *tool->appHistory()->historyArray().back()->objectCollectionsArray;
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot[0].childPointer, element);
}

TEST_F(WorkspaceSizeTest, UndoingALargerSizeLeavesEveryElementOnItsOwnCell)
{
    Halvex_Settings& settings = *tool->toolSettings();
    settings.setObjectZoomFactor(settings.sizeStepperMin());
    untilTheBusyIndicatorIsGone();
    const Halvex_Grid& grid = *space().ssGrid();
    drop({grid.getClosestX(6), grid.getClosestY(3)}, 2);
    const auto placed = elements();
    std::vector<double> columns;
    // Noted before the size grows, since undo has to return these very columns and not merely some
    // valid cell.
    for (const auto& element : placed)
        columns.push_back(element->gridX());
    // The size change is a separate entry after the drop, so one undo restores the size and leaves
    // the dropped elements in place.
    settings.setObjectZoomFactor(settings.sizeStepperMin() + settings.objectZoomFactorValue()->stepSize());
    ASSERT_EQ(tool->descriptions().back().rfind("setting change objectZoomFactor", 0), 0u);

    step(true);
    EXPECT_EQ(settings.objectZoomFactor(), settings.sizeStepperMin());
    for (std::size_t index = 0; index < placed.size(); ++index)
        EXPECT_EQ(placed[index]->gridX(), columns[index]);
    EXPECT_TRUE(allOnTheGrid());
}

TEST_F(WorkspaceCrowdTest, BumpingABlockOfTwoThousandTouchingElementsMovesItWhole)
{
    // One cell per element, so that neighbours touch.
    tool->toolSettings()->setGridDivisionsPerElementSize(1);
    // The new division takes effect on the grid with the redraw, so its limits and the footprint
    // are read after it.
    space().drawGrid();
    const Halvex_Grid& grid = *space().ssGrid();
    const double size = tool->toolSettings()->elementSize();
    // A throwaway element without a parent serves to measure how many cells one element covers; it
    // never joins the workspace.
    const double footprint = space().getGridWidth(
        DisplayObject1::create<SquareElement>(nullptr, {{"toolTarget", tool}, {"elementSize", size}}));
    // One column of elements more than the grid holds, and no empty column to fold away.
    const int across = toInt(std::floor(grid.maxGridX() / footprint)) + 1;
    std::vector<Ref<Halvex_Element>> block;
    for (int index = 0; index < 2000; ++index) {
        const auto element =
            DisplayObject1::create<SquareElement>(space().objectLayer(), {{"toolTarget", tool}, {"elementSize", size}});
        const double column = (index % across) * footprint;
        // The remainder is taken before the multiplication, so rows wrap to the top when the grid
        // is full. With 31 across and 16 rows there are 496 places, and 2000 elements lie up to
        // five deep.
        const double row = (index / across) % toInt(std::floor(grid.maxGridY() / footprint)) * footprint;
        space().ssGrid()->placeObjectByGridCoordinates(element, column, row);
        tool->multiSelector()->registerObject(element, false, false, false);
        block.push_back(element);
    }
    EXPECT_TRUE(space().placeObjectsProportionally());
    // With every column occupied there is nothing to fold, so the list can grow this long only if
    // the bump spreads from the last column through its touching neighbours.
    EXPECT_GT(space().bumpedOnUpdateArray().size(), 1000u) << "the whole block moved together";
    EXPECT_TRUE(allOnTheGrid());
}

} // namespace
} // namespace velmora
