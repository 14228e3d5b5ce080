/*
 * Takes a newly made tool through its start on a simulated clock and checks what exists at each
 * stage: a splash alone, then the built screen just after one second, then the opened drawer with
 * its first history entry. Making the tool moves no time, so a test chooses its moment itself,
 * either by small advances around a deadline or by letting HalvexTestTool::startUp run the start
 * to its end. A deadline is pinned down by one check shortly before it and another shortly after.
 * The tablet test makes its own stage because it needs another screen and a start parameter.
 */
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_LanguageButtonPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/root/Halvex_Keyboard.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "core/display/shapes/Rectangle1.h"
#include "tests/support/HalvexTestTool.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// A tool made on the test stage, before its clock has moved.
class HalvexStartUpTest : public StageTest {
protected:
    // No time passes here, so the amounts given to advance() count from the making of the tool.
    void SetUp() override { tool = make<HalvexTestTool>(); }

    Weak<HalvexTestTool> tool;
};

TEST_F(HalvexStartUpTest, WaitsBehindTheSplashForASecondBeforeBuilding)
{
    EXPECT_FALSE(tool->visible());
    ASSERT_TRUE(tool->splashScreen());
    EXPECT_TRUE(isShown(tool->splashScreen()));
    EXPECT_FALSE(tool->allowInteraction());
    // The count reads 911 before the build and 0 right after it, which lets the tests tell the two
    // stages apart.
    EXPECT_EQ(tool->resizeTimerTries(), 911);

    // 990 ms and then 1010 ms lie on either side of the one-second wait, so a build that came
    // early or late would fail one of the two checks.
    advance(990ms);
    EXPECT_FALSE(tool->toolSettings());
    advance(20ms);
    ASSERT_TRUE(tool->toolSettings());
    EXPECT_EQ(tool->resizeTimerTries(), 0);
    EXPECT_EQ(Ref<App_Settings>(tool->toolSettings()), tool->appSettings());
    EXPECT_TRUE(is<Halvex_Localization>(tool->localization()));
}

TEST_F(HalvexStartUpTest, BuildsEveryAreaOfTheScreenFromTheSlots)
{
    // Just past the build at one second, and well before the resize timer first expires.
    advance(1010ms);
    EXPECT_TRUE(tool->workspace());
    // The general accessor has to give the very object that the typed one gives, not a second
    // area.
    EXPECT_EQ(Ref<App_Area>(tool->workspace()), tool->workspaceTarget());
    EXPECT_TRUE(tool->selectionPanel());
    EXPECT_TRUE(tool->halvexButtonBarPanel());
    EXPECT_EQ(Ref<App_ButtonBarPanel>(tool->halvexButtonBarPanel()), tool->buttonBarPanel());
    EXPECT_TRUE(tool->undoRedoPanel());
    EXPECT_TRUE(tool->annotationButtonPanel()->includeImageButton());
    EXPECT_TRUE(tool->recycleArea());
    EXPECT_TRUE(tool->sizingPanel());
    EXPECT_TRUE(tool->langPanel());
    EXPECT_TRUE(tool->dialogArea());
    EXPECT_TRUE(tool->halvexStatusArea());
    EXPECT_TRUE(tool->totalTallyButtonPanel());
    EXPECT_TRUE(tool->imageLayer());
    EXPECT_TRUE(tool->multiSelector());
    EXPECT_TRUE(is<Halvex_Keyboard>(tool->toolKeyboard()));
    EXPECT_EQ(tool->backgroundColour(), 0x2157B0u);
    EXPECT_GT(tool->thresholdForWait(), 0u);
}

TEST_F(HalvexStartUpTest, ClosesTheDrawerAtTheFirstExpiryAndRecordsTheStartWhenItHasOpened)
{
    advance(1010ms);
    ASSERT_TRUE(tool->selectionPanel()->isOpen());
    int expiries = 0;
    tool->addEventListener(App_Event::RESIZE_TIMER_EVENT, tool, [&] { ++expiries; });

    // The desktop's manual reset restarts the resize timer 500 ms after the build, at 1500 ms.
    advance(1470ms);
    EXPECT_EQ(tool->resizeTimerTries(), 0);
    // The clock goes from 1010 + 1470 = 2480 ms to 2500 ms, one second after the restart, and the
    // first try is counted there.
    advance(20ms);
    EXPECT_EQ(tool->resizeTimerTries(), 1);
    // The first expiry raises no event and records nothing, because the tool now waits for the
    // drawer to open. The entry for the initial state comes after that.
    EXPECT_EQ(expiries, 0);
    EXPECT_TRUE(tool->listeningForDrawerOpen());
    EXPECT_TRUE(tool->buildingForFirstTime());
    EXPECT_TRUE(tool->descriptions().empty());

    // The start is carried on from 2500 ms, not begun again, so exactly one entry may exist
    // afterwards.
    ASSERT_TRUE(HalvexTestTool::startUp(*this));
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
    EXPECT_TRUE(tool->selectionPanel()->isOpen());
    EXPECT_TRUE(tool->visible());
    EXPECT_FALSE(isShown(tool->splashScreen()));
    EXPECT_TRUE(tool->allowInteraction());
    EXPECT_TRUE(tool->keyboardShortcutsEnabled());
    EXPECT_FALSE(tool->selectionPanel()->repositionAreasOnSlide());

    // Asked again with the drawer open, nothing happens.
    tool->openPanelFirstTime();
    // Two seconds leave time for a second opening or a second entry to show up, if the call had
    // caused one.
    advance(2s);
    EXPECT_FALSE(tool->listeningForDrawerOpen());
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
}

TEST_F(HalvexStartUpTest, AResizeBeforeTheBuildLeavesTheStartInItsOrder)
{
    // The resize comes at 300 ms and the check at 950 ms. A resize that triggered the build early
    // would already have made the panel.
    advance(300ms);
    resize(1100, 760);
    advance(650ms);
    EXPECT_FALSE(tool->selectionPanel());
    EXPECT_EQ(tool->resizeTimerTries(), 911);

    // Now at 1050 ms. Had the resize restarted the one-second wait, the build would come at 1300
    // ms and the panel would still be missing here.
    advance(100ms);
    ASSERT_TRUE(tool->selectionPanel());
    EXPECT_EQ(tool->resizeTimerTries(), 0);
    ASSERT_TRUE(HalvexTestTool::startUp(*this));
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
    EXPECT_TRUE(tool->selectionPanel()->isOpen());
    EXPECT_TRUE(tool->allowInteraction());
}

TEST_F(HalvexStartUpTest, ShowsTheScreenThroughTheFrontDoorOnceStarted)
{
    ASSERT_TRUE(HalvexTestTool::startUp(*this));
    EXPECT_TRUE(isShown(tool->selectionPanel()));
    EXPECT_TRUE(isShown(tool->halvexButtonBarPanel()));
    EXPECT_TRUE(isShown(tool->recycleArea()));
    EXPECT_FALSE(isShown(tool->halvexStatusArea()));
    // Nothing covers the workspace: a press in its middle reaches it.
    const Point middle{stage()->stageWidth() / 2, stage()->stageHeight() / 2};
    EXPECT_NE(pixel(middle), App::VELMORAGREEN);
    // The picture is for looking at; whether it was written does not decide the test.
    savePng(::testing::TempDir() + "/halvex-start.png");
}

TEST(HalvexStartUpElsewhere, StartsOnATabletWithoutKeyboardAndInFrenchWhenAsked)
{
    // Screen and start parameters belong to the stage, so they are given before the tool is made.
    TestStage stage({.screen = Screen::androidTablet(), .startParameters = {{"languageFromSWFPlayer", "fr"}}});
    const Weak<HalvexTestTool> tool = make<HalvexTestTool>();
    ASSERT_TRUE(HalvexTestTool::startUp(stage));
    EXPECT_FALSE(tool->toolKeyboard());
    EXPECT_EQ(tool->localizationIndex(), FRENCH);
    EXPECT_THAT(tool->descriptions(), ElementsAre(App_History::INITIAL_STATE));
    EXPECT_TRUE(tool->selectionPanel()->isOpen());
    EXPECT_FALSE(TestStage::isShown(tool->splashScreen()));
}

TEST_F(HalvexStartUpTest, ABurstOfFullScreenChangesGivesOneMoreResizePass)
{
    ASSERT_TRUE(HalvexTestTool::startUp(*this));
    int passes = 0;
    tool->addEventListener(App_Event::RESIZE_COMPLETE, tool, [&] { ++passes; });
    stage()->reportFullScreen(true);
    advance(200ms);
    stage()->reportFullScreen(false);
    // Now 490 ms after the first change and 290 ms after the second, still without a pass. The
    // next 20 ms bring exactly one.
    advance(290ms);
    EXPECT_EQ(passes, 0);
    advance(20ms);
    EXPECT_EQ(passes, 1);
    // A pass of its own for the second change would turn up within this second and raise the count
    // to 2.
    advance(1s);
    EXPECT_EQ(passes, 1);
}

} // namespace
} // namespace velmora
