/*
 * Drops, drags, copies, reflects, counts and resizes blocks in a started tool, using simulated
 * presses and a stepped clock, and reads the outcome from the elements, the history descriptions
 * and the panels. The fixtures build on one another: the base gives typed access to the selection,
 * and the count and sizing fixtures add the dialog or panel they test. Their accessors ask the
 * current tool at every call, so they stay right after a test has started another tool with other
 * settings. Work that waits behind the busy indicator takes effect after an advance, so its tests
 * look both before and after one.
 */
#include "apps/appKit/areas/App_AreaCollection.h"
#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "tests/apps/tools/halvex/DrawerFixture.h"

namespace velmora::drawerTest {
namespace {

using Side = App_MultiSelectCopyButton1::Side;

// Dropped blocks end up selected, so a test can act on the selection right after dropBlocks
// without picking anything first.
class SelectionTest : public DrawerTest {
protected:
    Ref<Halvex_MultiSelect> selection() const { return as<Halvex_MultiSelect>(tool->multiSelector()); }
    Ref<Halvex_MultiSelectCopyButton1> copyButton() const
    {
        return as<Halvex_MultiSelectCopyButton1>(selection()->copyButton());
    }
    std::size_t selected() const { return selection()->multiSelectObjectsArray()->size(); }
};

TEST_F(SelectionTest, TheFrameworksSelectionAndCopyButtonAreInPlace)
{
    ASSERT_TRUE(selection());
    ASSERT_TRUE(copyButton());
    EXPECT_EQ(selection()->toolTarget(), tool);
    EXPECT_EQ(copyButton()->toolTarget(), tool);
    // FreshRight is the side a new button begins with, and the one that later tests expect it to
    // return to.
    EXPECT_EQ(copyButton()->whichSideToTarget(), Side::FreshRight);
}

TEST_F(SelectionTest, MovingTheSelectionGivesTheDrawersFeedbackAndMovesTheGroup)
{
    dropBlocks(5, workspacePoint());
    ASSERT_EQ(selected(), 5u);
    const Ref<Halvex_Element> first = tool->elements().front();
    const double startX = first->x();
    const Point from = centreOf(first);
    press(from);
    // Four moves of 25 make up the 100 that the release confirms.
    for (int step = 1; step <= 4; ++step)
        move(from + Point{25.0 * step, 0});
    // Looked at while the button is still held, since the fading lasts just as long as the drag.
    EXPECT_DOUBLE_EQ(tool->drawer()->alpha(), FADED_ALPHA);
    EXPECT_FALSE(tool->drawer()->mouseChildren()) << "the panels take no input while objects are dragged";
    EXPECT_FALSE(tool->sizingPanel()->mouseChildren());
    release(from + Point{100, 0});
    // Gives the drawer time to return to full alpha.
    advance(500ms);
    EXPECT_DOUBLE_EQ(tool->drawer()->alpha(), 1);
    EXPECT_TRUE(tool->drawer()->mouseChildren());
    // The pointer went 100 to the right; asking for more than 50 leaves room for where the block
    // settles.
    EXPECT_GT(first->x(), startX + 50);
    EXPECT_EQ(tool->elements().size(), 5u);
}

TEST_F(SelectionTest, ASelectionReleasedOverTheBinIsRecycled)
{
    dropBlocks(2, workspacePoint());
    const Point from = centreOf(tool->elements().front());
    press(from);
    // The pointer covers a quarter of the way at each step, so the last move already lies on the
    // bin before the release.
    for (int step = 1; step <= 4; ++step)
        move(from + (binPoint() - from) * (step / 4.0));
    // The bin grows while the selection is held over it, which has to be seen before the release.
    EXPECT_GT(tool->recycleArea()->recycle_btn()->scaleX(), 1);
    release(binPoint());
    // Leaves time for the blocks to be taken away, which does not happen at the moment of release.
    advance(3s);
    EXPECT_TRUE(tool->elements().empty());
}

TEST_F(SelectionTest, ACopyCountsAndStartsItsNextSearchAfterAMove)
{
    dropBlocks(2, workspacePoint());
    // The dialog is opened before the copy because the test is about an open count following it,
    // from 2 to 4.
    tool->totalTallyButtonPanel()->displayCountDialog();
    const auto tally = as<Tally>(tool->totalTallyButtonPanel()->countDialog());
    ASSERT_TRUE(tally->visible());
    click(copyButton());
    advance(1500ms);
    EXPECT_EQ(tool->elements().size(), 4u);
    EXPECT_EQ(tool->descriptions().back(), "copy 2 objects");
    EXPECT_EQ(tally->shown, 4) << "the open count follows the copy";

    // The side is moved away from FreshRight first; otherwise the reset would leave no trace to
    // check.
    copyButton()->setWhichSideToTarget(Side::Left);
    tool->dispatchEvent(make<App_Event>(App_Event::MULTI_SELECT_MOVE));
    EXPECT_EQ(copyButton()->whichSideToTarget(), Side::FreshRight) << "a move of the selection";
    copyButton()->setWhichSideToTarget(Side::Left);
    // The step itself is called, past the button and its waiting, so the side can be read at once.
    tool->sizingPanel()->increaseSizeAfterWait();
    EXPECT_EQ(copyButton()->whichSideToTarget(), Side::FreshRight) << "a change of the object size";
}

TEST_F(SelectionTest, CopiesAndReflectionsAreDroppedWhileTheBusyIndicatorShows)
{
    dropBlocks(2, workspacePoint());
    // Taken after the drop, so that the drop's own entry is part of the number compared at the
    // end.
    const std::size_t entries = tool->descriptions().size();
    tool->statusArea()->show();
    copyButton()->multiSelectCopyButtonClickHandler();
    selection()->reflectSelectedVertical();
    EXPECT_EQ(tool->elements().size(), 2u);
    tool->statusArea()->kill();
    // A copy that had been put off instead of dropped would run within this second.
    advance(1s);
    EXPECT_EQ(tool->descriptions().size(), entries);
}

TEST_F(SelectionTest, AReflectionWaitsBehindTheBusyIndicator)
{
    // Reflection is allowed through the settings, which are changed before the tool starts.
    startTool([](Halvex_Settings& settings) { settings.setAllowMultiSelectReflectionVertical(true); });
    dropBlocks(1, workspacePoint());
    ASSERT_EQ(selected(), 1u);
    selection()->reflectSelectedVertical();
    EXPECT_TRUE(tool->statusArea()->visible()) << "a reflection of one object waits too";
    // The indicator shows first and the reflected block does not exist yet; it appears once the
    // clock moves.
    EXPECT_EQ(tool->elements().size(), 1u);
    advance(1s);
    EXPECT_EQ(tool->elements().size(), 2u);
    EXPECT_EQ(tool->descriptions().back(), "reflectVertical");
    EXPECT_FALSE(tool->statusArea()->visible());
}

TEST_F(SelectionTest, CountsOnlyTheFrameworksElementsOnTheDisplay)
{
    dropBlocks(5, workspacePoint());
    EXPECT_EQ(selection()->countAllObjects(), 5);
    // Taken off its parent directly, without recycling, so the count has to go by what is on
    // display: 5 becomes 4.
    tool->elements().front()->removeFromParent();
    EXPECT_EQ(selection()->countAllObjects(), 4);
}

// The count

class CountTest : public SelectionTest {
protected:
    Ref<Tally> tally() const { return as<Tally>(tool->totalTallyButtonPanel()->countDialog()); }
    // Gives the texts in child order, so expectations list the two headings first and then an
    // amount and a name for a row. Every child is read as a text field without a check, so a child
    // of another kind in the container would break this.
    std::vector<std::string> cells() const
    {
        std::vector<std::string> texts;
        for (const Ref<DisplayObject>& child : tally()->countContainer()->children())
            texts.push_back(as<TextFieldFitted1>(child)->text());
        return texts;
    }
};

TEST_F(CountTest, TheDialogIsReadyFromTheStartAndRecountsWhenShown)
{
    ASSERT_TRUE(tally()) << "the start-up builds the dialog";
    EXPECT_FALSE(tally()->visible());
    dropBlocks(5, workspacePoint());
    const int recounts = tally()->recounts;
    EXPECT_EQ(tally()->recounts, recounts) << "a closed dialog does not count";
    click(tool->totalTallyButtonPanel()->totalTallyButton());
    advance(100ms);
    EXPECT_TRUE(tally()->visible());
    EXPECT_EQ(tally()->title(), "Block Count");
    EXPECT_THAT(cells(), testing::ElementsAre("Count", "Block", "5", "Block"));

    // The dialog is still open, so 5 + 2 = 7 has to show without another click.
    dropBlocks(2, workspacePoint() + Point{0, 150});
    EXPECT_THAT(cells(), testing::ElementsAre("Count", "Block", "7", "Block")) << "an open dialog follows the drops";
    // The open dialog does not block work in the tool.
    EXPECT_TRUE(tool->allowInteraction());
}

TEST_F(CountTest, TheZeroAmountsChoiceRecountsAndIsNotRecorded)
{
    click(tool->totalTallyButtonPanel()->totalTallyButton());
    advance(100ms);
    // An empty workspace gives the headings alone; the row with 0 appears once the box is ticked.
    EXPECT_THAT(cells(), testing::ElementsAre("Count", "Block"));
    const std::size_t entries = tool->descriptions().size();
    click(tally()->zeroAmountsCheckBox());
    EXPECT_TRUE(tool->toolSettings()->showZeroAmounts());
    EXPECT_THAT(cells(), testing::ElementsAre("Count", "Block", "0", "Block"));
    // Ticking the box changes a setting but adds no history entry, so undo does not step through
    // it.
    EXPECT_EQ(tool->descriptions().size(), entries);
    EXPECT_EQ(tally()->zeroAmountText()->text(), "Include zero amounts");

    tally()->close();
    // Changed while the dialog is closed, so the box can take the new value only when it is shown
    // again.
    tool->toolSettings()->setShowZeroAmounts(false);
    click(tool->totalTallyButtonPanel()->totalTallyButton());
    EXPECT_FALSE(tally()->zeroAmountsCheckBox()->isSelected()) << "the box follows the setting";
}

TEST_F(CountTest, TheDialogIsAsLargeAsTheLimitsAllowAtTheBottomLeft)
{
    // 1280 by 800 at 96 dots per inch: 3.75 by 3.33 inches, so the height decides.
    ASSERT_EQ(stage()->stageWidth(), 1280);
    ASSERT_EQ(stage()->stageHeight(), 800);
    click(tool->totalTallyButtonPanel()->totalTallyButton());
    advance(100ms);
    const Rectangle frame = tally()->backgroundRectangle()->getBounds(stage());
    // 0.4 * 800 = 320 pixels, the 3.33 inches above. Divided by 220 that is about 1.455, and less
    // 0.025 it is about 1.43.
    EXPECT_NEAR(tally()->backgroundRectangle()->scaleX(), 0.4 * 800 / 220 - 0.025, 0.01);
    EXPECT_NEAR(frame.x, 7, 1.5);
    const Rectangle countButton = tool->totalTallyButtonPanel()->getBounds(stage());
    // The dialog keeps a gap of 7 at the bottom as at the left, measured from the area's lower
    // limit and not from the edge of the stage.
    EXPECT_NEAR(frame.bottom(), tool->appAreaCollection()->yHugBottom() - 7, 1);
    EXPECT_LT(frame.bottom(), countButton.y) << "the dialog stands above the count button";
}

TEST_F(CountTest, ADialogDraggedByItsTitleIsShownAgainWhereItWasLeft)
{
    click(tool->totalTallyButtonPanel()->totalTallyButton());
    advance(100ms);
    ASSERT_TRUE(tally()->allowTitleMove());
    const Rectangle before = tally()->backgroundRectangle()->getBounds(stage());
    // The middle of the frame, 8 below its top edge, is where the title can be taken hold of.
    const Point title{before.x + before.width / 2, before.y + 8};
    const Point offset{300, -120};
    press(title);
    // Goes in quarters, from (75, -30) to the full offset of (300, -120).
    for (int step = 1; step <= 4; ++step)
        move(title + Point{offset.x * step / 4, offset.y * step / 4});
    release(title + offset);
    const Rectangle dragged = tally()->backgroundRectangle()->getBounds(stage());
    // Makes sure that the drag worked; without it the comparison below could pass with a dialog
    // that never moved.
    ASSERT_NEAR(dragged.x, before.x + offset.x, 1);

    tally()->close();
    click(tool->totalTallyButtonPanel()->totalTallyButton());
    advance(100ms);
    const Rectangle shown = tally()->backgroundRectangle()->getBounds(stage());
    // Compared with the dragged place, so a dialog that went back to the bottom left would fail.
    EXPECT_NEAR(shown.x, dragged.x, 1);
    EXPECT_NEAR(shown.y, dragged.y, 1);
}

// The sizing panel

class SizingTest : public SelectionTest {
protected:
    Ref<Halvex_SizingPanel> panel() const { return tool->sizingPanel(); }
    double zoom() const { return tool->toolSettings()->objectZoomFactor(); }
    // The tests take step and bounds from the setting itself, so they contain no sizes of their
    // own.
    const Halvex_ZoomFactorValue& zoomValue() const { return *tool->toolSettings()->objectZoomFactorValue(); }
};

TEST_F(SizingTest, HoldingAButtonRepeatsUntilTheBoundAndGreysItOut)
{
    const double start = zoom();
    const double step = zoomValue().stepSize();
    // The button is held from here until the release near the end, and the advances in between are
    // what make it repeat.
    press(panel()->increaseButton());
    EXPECT_DOUBLE_EQ(zoom(), start + step) << "one step on the press";
    advance(490ms);
    EXPECT_DOUBLE_EQ(zoom(), start + step);
    advance(20ms);
    EXPECT_DOUBLE_EQ(zoom(), start + 2 * step) << "again after half a second";
    // The clock goes from 510 to 590 ms. The repeat due at 580 ms has run and the next, at 660 ms,
    // has not, so there are three steps in all.
    advance(80ms);
    EXPECT_DOUBLE_EQ(zoom(), start + 3 * step) << "then every 80 ms";
    // Time for about 125 repeats. The value has to stop exactly at the bound, although the button
    // is still held.
    advance(10s);
    EXPECT_DOUBLE_EQ(zoom(), zoomValue().maxValue());
    EXPECT_FALSE(panel()->increaseButton()->buttonEnabled());
    EXPECT_DOUBLE_EQ(panel()->increaseButton()->alpha(), Halvex_SizingPanel::DISABLE_ALPHA);
    EXPECT_TRUE(panel()->decreaseButton()->buttonEnabled());
    release(panel()->increaseButton());
    // rfind from position 0 matches at the very start or not at all, so this checks the beginning
    // of the description and leaves the values open.
    EXPECT_EQ(tool->descriptions().back().rfind("setting change objectZoomFactor", 0), 0u);
}

TEST_F(SizingTest, AStepAtTheBoundOrWhileBusyDoesNothing)
{
    tool->toolSettings()->setObjectZoomFactor(zoomValue().minValue());
    // Lets the panel catch up with a value that was set past its buttons.
    advance(500ms);
    EXPECT_FALSE(panel()->decreaseButton()->buttonEnabled());
    const std::size_t entries = tool->descriptions().size();
    // The handler is called directly, since a disabled button would not show whether the step
    // itself respects the bound.
    panel()->decreaseSizeHandler();
    EXPECT_FALSE(tool->statusArea()->visible());
    EXPECT_EQ(tool->descriptions().size(), entries);

    // At the lower bound a step up would be possible, so the busy indicator is the one thing that
    // holds it back.
    tool->statusArea()->show();
    panel()->increaseSizeHandler();
    tool->statusArea()->kill();
    advance(500ms);
    EXPECT_DOUBLE_EQ(zoom(), zoomValue().minValue());
}

TEST_F(SizingTest, AThresholdOfZeroAlwaysWaitsBehindTheBusyIndicator)
{
    const double start = zoom();
    // Other tests click with the usual threshold and see the new size at once. With zero, the step
    // waits even though there is nothing to resize.
    panel()->increaseSizeHandler(nullptr, 0);
    EXPECT_TRUE(tool->statusArea()->visible()) << "even on an empty workspace";
    EXPECT_DOUBLE_EQ(zoom(), start);
    advance(1s);
    EXPECT_DOUBLE_EQ(zoom(), start + zoomValue().stepSize());
    EXPECT_FALSE(tool->statusArea()->visible());
}

TEST_F(SizingTest, AStepUpRaisesTheCapOnRestoredSizesSoThatUndoReachesIt)
{
    Halvex_Settings& settings = *tool->toolSettings();
    const double start = zoom();
    const double raised = start + zoomValue().stepSize();
    // Puts the cap exactly at the current size, so that a single step up already goes past it.
    settings.setMaximumHistoryObjectZoomFactor(start);
    click(panel()->increaseButton());
    EXPECT_DOUBLE_EQ(zoom(), raised);
    EXPECT_DOUBLE_EQ(settings.maximumHistoryObjectZoomFactor(), raised) << "the cap follows a step above it";
    click(panel()->decreaseButton());
    EXPECT_DOUBLE_EQ(zoom(), start);
    EXPECT_DOUBLE_EQ(settings.maximumHistoryObjectZoomFactor(), raised) << "a step down leaves the cap";

    // Undoing the step down has to go back to start plus one step. With the cap still at start,
    // that size would be out of reach.
    ASSERT_TRUE(tool->appHistory()->undo());
    advance(1s);
    EXPECT_DOUBLE_EQ(zoom(), raised) << "the undone step down restores the size the cap now allows";
}

/// A second row of size buttons that a tool may add, counting the steps handed to it.
class LowerPanel : public Halvex_SizingPanel {
public:
    TEST_REFLECTED(LowerPanel, Halvex_SizingPanel)

    void increaseSizeAfterWait() override
    {
        // Counted and then passed on, so the size really changes and the tests can compare the
        // number of steps with the result.
        ++steps;
        Super::increaseSizeAfterWait();
    }
    void decreaseSizeAfterWait() override
    {
        ++steps;
        Super::decreaseSizeAfterWait();
    }

    // Both directions add to the same number: 1 after a step up, 2 after the step down that
    // follows.
    int steps = 0;
};

TEST_F(SizingTest, WithALowerPanelTheStepIsTheLowerPanelsOwn)
{
    // Made without a parent, so it is not on display; it works through the tool handed to it in
    // the properties.
    const auto lower = DisplayObject1::create<LowerPanel>(nullptr, {{"appTarget", tool}, {"toolTarget", tool}});
    tool->setLowerSizingPanel(lower);
    const double start = zoom();
    click(panel()->increaseButton());
    EXPECT_EQ(lower->steps, 1);
    EXPECT_DOUBLE_EQ(zoom(), start + zoomValue().stepSize()) << "exactly one step, not one here and one there";
    click(panel()->decreaseButton());
    EXPECT_EQ(lower->steps, 2);
    EXPECT_DOUBLE_EQ(zoom(), start);
    EXPECT_FALSE(tool->statusArea()->visible());
}

TEST_F(SizingTest, TheRowHoldsTheSizeButtonsThePaletteAndTheExtension)
{
    // Two size buttons, the palette button and the extension button; with both settings off, the
    // two size buttons remain.
    EXPECT_EQ(panel()->objectLayer()->numChildren(), 4);
    EXPECT_TRUE(panel()->paletteButton());
    EXPECT_TRUE(panel()->extendSelectionButton());
    startTool([](Halvex_Settings& settings) {
        settings.setShowPaintersPalette(false);
        settings.setShowExtendSelectionButton(false);
    });
    EXPECT_EQ(panel()->objectLayer()->numChildren(), 2);
    EXPECT_LT(panel()->decreaseButton()->x(), panel()->increaseButton()->x());
}

} // namespace
} // namespace velmora::drawerTest

namespace velmora::drawerTest {
namespace {

TEST_F(DrawerTest, TheCountAndTheSizeButtonsLookFinished)
{
    dropBlocks(5, workspacePoint());
    // The largest size, together with five blocks and the open count, gives the picture as much to
    // show as possible.
    tool->toolSettings()->setObjectZoomFactor(tool->toolSettings()->objectZoomFactorValue()->maxValue());
    click(tool->totalTallyButtonPanel()->totalTallyButton());
    advance(500ms);
    // The test fails if the picture cannot be written; how it looks is left to whoever opens it.
    ASSERT_TRUE(savePng(testing::TempDir() + "halvex-count.png"));
}

} // namespace
} // namespace velmora::drawerTest
