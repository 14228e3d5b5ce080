/*
 * Plays pointer input into a small tool on a test stage and checks what the drawer, the workspace,
 * the bin and the history hold afterwards. A press on a cloner makes a clone in the root, moves
 * past the slop fade the drawer, and a release either splits the clone into its copies on the
 * workspace or recycles it. Stage time passes through the explicit advance calls, so a check
 * placed before one sees the state in the middle of a drag or fade. The fixture starts a tool
 * before each test, and tests that need other settings start it again with a configuring function.
 */
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "core/events/ListEvent.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "tests/apps/tools/halvex/DrawerFixture.h"

namespace velmora::drawerTest {
namespace {

constexpr double FADED = FADED_ALPHA;

TEST_F(DrawerTest, ADragBringsTheMultiplierOfObjectsOntoTheWorkspace)
{
    for (const int multiplier : {1, 5}) {
        SCOPED_TRACE(multiplier);
        // A new tool for each multiplier keeps the blocks of the first round out of the counts of
        // the second.
        startTool();
        tool->toolSettings()->setMultiplier(multiplier);
        // Counted after the multiplier is set, because going from 1 to 5 adds an entry of its own
        // that must not be taken for the one of the drop.
        const std::size_t entriesBefore = tool->descriptions().size();
        // The pointer stays down after this, so the two checks that follow look at a drag still
        // under way.
        dragFrom(1, workspacePoint());
        EXPECT_DOUBLE_EQ(tool->drawer()->alpha(), FADED) << "past the slop the drawer fades";
        EXPECT_EQ(tool->shelf()->currentDraggerIndex(), 1);
        release(workspacePoint());
        advance(500ms);

        EXPECT_EQ(tool->elements().size(), static_cast<std::size_t>(multiplier));
        EXPECT_EQ(tool->multiSelector()->multiSelectObjectsArray()->size(), static_cast<std::size_t>(multiplier))
            << "the new group is selected";
        ASSERT_EQ(tool->descriptions().size(), entriesBefore + 1);
        EXPECT_EQ(tool->descriptions().back(), "addNew");
        EXPECT_DOUBLE_EQ(tool->drawer()->alpha(), 1);
        for (const auto& element : tool->elements())
            EXPECT_NEAR(element->alpha(), tool->toolSettings()->objectAlpha(), 1e-9);
    }
}

TEST_F(DrawerTest, ACloneReleasedOverTheBinIsRecycledAndNothingIsRecorded)
{
    tool->toolSettings()->setMultiplier(2);
    const std::size_t entriesBefore = tool->descriptions().size();
    dragFrom(0, binPoint());
    EXPECT_GT(tool->recycleArea()->recycle_btn()->scaleX(), 1) << "the bin lights while the pointer is over it";
    release(binPoint());
    advance(3s);
    EXPECT_TRUE(tool->elements().empty());
    EXPECT_EQ(tool->descriptions().size(), entriesBefore);
    // A bare move without a press. The bin shrinks back to scale 1 only if it listens to the
    // pointer again after the recycling.
    move(workspacePoint());
    EXPECT_DOUBLE_EQ(tool->recycleArea()->recycle_btn()->scaleX(), 1) << "the bin takes roll-outs again";
}

TEST_F(DrawerTest, ADragWithinTheSlopLeavesTheDrawerAndTheBinAlone)
{
    const Point from = centreOf(cloner(0));
    press(from);
    // The offset is about 3.6 pixels long (the root of 9 + 4), which still counts as a press and
    // not as a drag.
    move(from + Point{3, 2});
    EXPECT_DOUBLE_EQ(tool->drawer()->alpha(), 1);
    EXPECT_FALSE(tool->drawer()->hasDraggerMoved());
    EXPECT_DOUBLE_EQ(tool->recycleArea()->recycle_btn()->scaleX(), 1);
    release(from + Point{3, 2});
}

TEST_F(DrawerTest, ANewCloneStaysInvisibleForItsFirst150Milliseconds)
{
    const Point from = centreOf(cloner(0));
    press(from);
    // The clone exists from the press on, before the pointer has moved at all.
    const Ref<DisplayObject> clone = tool->drawer()->currentClonedObject();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->parent(), tool) << "clones are dragged in the root";
    EXPECT_DOUBLE_EQ(clone->alpha(), 0);
    // The two waits enclose the limit: at 140 ms the clone is still hidden, at 160 ms it has the
    // object alpha.
    advance(140ms);
    EXPECT_DOUBLE_EQ(clone->alpha(), 0);
    advance(20ms);
    EXPECT_NEAR(clone->alpha(), tool->toolSettings()->objectAlpha(), 1e-9);
    release(from);
}

TEST_F(DrawerTest, ACloneDroppedWithinItsFadeInIsVisibleOnTheWorkspace)
{
    tool->toolSettings()->setMultiplier(2);
    const Point from = centreOf(cloner(0));
    press(from);
    // No time is advanced between the press and the release, so the clone would land with alpha 0
    // if landing did not end the fade-in. The drawer of the fixture notes the alpha before it
    // hands the clone to the workspace.
    move(workspacePoint());
    release(workspacePoint());
    EXPECT_NEAR(tool->drawer()->alphaAtLanding, tool->toolSettings()->objectAlpha(), 1e-9)
        << "the clone takes the object alpha before the workspace splits it";
    advance(500ms);
    ASSERT_EQ(tool->elements().size(), 2u);
    for (const auto& element : tool->elements())
        EXPECT_NEAR(element->alpha(), tool->toolSettings()->objectAlpha(), 1e-9);
}

TEST_F(DrawerTest, ADragOutlivesTheClonersThatTheDisplayBuildsAnew)
{
    tool->toolSettings()->setMultiplier(2);
    // Holding the old cloner lets the test compare it with its successor and see that it has lost
    // its parent.
    const Ref<Halvex_Element> pressed = cloner(2);
    dragFrom(2, workspacePoint());
    // The fixture's override ignores both numbers and draws the shelf, which clears its cloners
    // and creates three new ones while the drag goes on.
    tool->drawer()->updateObjectZoomFactor(1, 1);
    EXPECT_NE(cloner(2), pressed) << "the display has new cloners";
    EXPECT_FALSE(pressed->parent());
    release(workspacePoint());
    advance(500ms);
    EXPECT_EQ(tool->elements().size(), 2u);
    EXPECT_EQ(tool->descriptions().back(), "addNew");
    EXPECT_DOUBLE_EQ(tool->drawer()->alpha(), 1);

    // Two more blocks, dropped 100 pixels lower, bring the total from 2 to 4.
    dragFrom(0, workspacePoint() + Point{0, 100});
    release(workspacePoint() + Point{0, 100});
    advance(500ms);
    EXPECT_EQ(tool->elements().size(), 4u) << "the new cloners work";
}

TEST_F(DrawerTest, TheCloneFollowsThePointerAndLandsInTheObjectLayer)
{
    // The multiplier stays 1, because copies are children of the clone standing to its right. They
    // would widen its bounds and move the centre away from the pointer.
    dragFrom(0, workspacePoint());
    // Taken while the pointer is down, so that the last check can follow the same object from the
    // root into the object layer.
    const Ref<DisplayObject> clone = tool->drawer()->currentClonedObject();
    EXPECT_NEAR(centreOf(clone).x, workspacePoint().x, 1);
    EXPECT_NEAR(centreOf(clone).y, workspacePoint().y, 1);
    release(workspacePoint());
    EXPECT_EQ(clone->parent(), tool->workspace()->objectLayer());
}

// The multiplier

class MultiplierTest : public DrawerTest {
protected:
    // Picks a row of the multiplier list, counted from 0: with 1, 2, 5 and 10 on offer, row 2 is
    // 5. The list must have opened before its item can be clicked, hence the wait between the two
    // clicks.
    void choose(std::size_t row)
    {
        const Ref<DropDownList1> picker = tool->drawer()->multiplierDropDown();
        click(picker->dropDownButton());
        advance(1s);
        click(picker->ddlist()->itemList().at(row));
        advance(1s);
    }

    std::string label() const { return tool->drawer()->multiplierDropDown()->dropDownButton()->labelText(); }
};

TEST_F(MultiplierTest, ChoosingAnotherMultiplierRecordsOneSettingChange)
{
    // The label carries a thin space (U+2009) on each side, which pads a single digit towards the
    // width of the two-digit label.
    EXPECT_EQ(label(), "\u2009\u00D71\u2009");
    const std::size_t entriesBefore = tool->descriptions().size();
    choose(2);
    EXPECT_EQ(tool->toolSettings()->multiplier(), 5);
    EXPECT_EQ(label(), "\u2009\u00D75\u2009");
    ASSERT_EQ(tool->descriptions().size(), entriesBefore + 1);
    EXPECT_EQ(tool->descriptions().back(), "setting change multiplier to 5");

    choose(2);
    EXPECT_EQ(tool->descriptions().size(), entriesBefore + 1) << "the multiplier that is set records nothing";

    // Set past the list, so the button has to learn of the change from the setting.
    tool->toolSettings()->setMultiplier(10);
    EXPECT_EQ(label(), "\u00D710") << "the label follows the setting, as the keyboard changes it";
}

TEST_F(MultiplierTest, OfferingAHundredPadsTheLabelsToItsWidth)
{
    EXPECT_THAT(tool->drawer()->pickerArray(),
                testing::ElementsAre("\u2009\u00D71\u2009", "\u2009\u00D72\u2009", "\u2009\u00D75\u2009", "\u00D710"));
    // The option has to be passed to the start, because the settings are configured while the tool
    // is built and the picker's rows depend on them. With 100 on offer a single digit gets three
    // thin spaces, 10 gets one and 100 none.
    startTool([](Halvex_Settings& settings) { settings.setIncludeMultiplier100(true); });
    EXPECT_THAT(tool->drawer()->multiplierArray(), testing::ElementsAre(1, 2, 5, 10, 100));
    EXPECT_THAT(tool->drawer()->pickerArray(),
                testing::ElementsAre("\u2009\u00D71\u2009\u2009", "\u2009\u00D72\u2009\u2009",
                                     "\u2009\u00D75\u2009\u2009", "\u00D710\u2009", "\u00D7100"));
    choose(4);
    EXPECT_EQ(tool->toolSettings()->multiplier(), 100);
    EXPECT_EQ(label(), "\u00D7100");
}

// Slides, reset and language

TEST_F(DrawerTest, AResetOpensAShutDrawerWithoutRunningTheSlideHandler)
{
    const Ref<Drawer> drawer = tool->drawer();
    // Shuts the drawer without any stage time passing, as the next check shows.
    drawer->closePanel(false, 0);
    ASSERT_FALSE(drawer->isOpen());
    int slides = 0;
    // Added after the closing, so that the count covers the reset alone.
    drawer->addEventListener(App_Event::APP_AREA_SLID, tool, [&] { ++slides; });
    drawer->resetConfirmed();
    advance(1500ms);
    EXPECT_TRUE(drawer->isOpen());
    EXPECT_EQ(slides, 0);

    drawer->closePanel(false, 0);
    // The same reset again, this time with the load flag set. The flag is cleared at the end so
    // that the tool is left as it was found.
    tool->setLoadInProgress(true);
    drawer->resetConfirmed();
    advance(1500ms);
    EXPECT_FALSE(drawer->isOpen()) << "a document that loads keeps the drawer shut";
    tool->setLoadInProgress(false);
}

TEST_F(DrawerTest, TheTooltipsFollowTheLanguage)
{
    const Ref<Drawer> drawer = tool->drawer();
    ASSERT_TRUE(drawer->multiplierToolTip());
    // The index comes first, since switchLanguage takes no argument and finds the language in the
    // settings.
    tool->toolSettings()->setLocalizationIndex(FRENCH);
    drawer->switchLanguage();
    EXPECT_EQ(drawer->multiplierToolTip()->text(), "Nombre de copies à glisser\n(1, 2, 5, 0 pour 10)");
    EXPECT_EQ(drawer->openToggleText(), "Montrer les blocs");
    EXPECT_EQ(drawer->closeToggleText(), "Cacher les blocs");
}

TEST_F(DrawerTest, TheMultiplierTooltipSaysTheSameInEitherLanguageWhenAHundredIsOffered)
{
    startTool([](Halvex_Settings& settings) { settings.setIncludeMultiplier100(true); });
    const Ref<Drawer> drawer = tool->drawer();
    ASSERT_TRUE(drawer->multiplierToolTip());
    EXPECT_EQ(drawer->multiplierToolTip()->text(), "Number of Copies to Drag\n(1, 2, 5, 0 for 10)");

    tool->toolSettings()->setLocalizationIndex(FRENCH);
    drawer->switchLanguage();
    EXPECT_EQ(drawer->multiplierToolTip()->text(), "Nombre de copies à glisser\n(1, 2, 5, 0 pour 10)");
    tool->toolSettings()->setLocalizationIndex(ENGLISH);
    drawer->switchLanguage();
    EXPECT_EQ(drawer->multiplierToolTip()->text(), "Number of Copies to Drag\n(1, 2, 5, 0 for 10)");

    // The drawing comes after the switches, so a drawing that chose its text in another way than
    // switchLanguage would show here.
    drawer->draw();
    EXPECT_EQ(drawer->multiplierToolTip()->text(), "Number of Copies to Drag\n(1, 2, 5, 0 for 10)")
        << "a drawing and a language switch give the tooltip one text";
}

TEST_F(DrawerTest, TheWidthCountsTheFrameAndTheToggle)
{
    // The shelf's frame is 40 wide and its cloners span 7.5 to 32.5, so they do not widen it. The
    // toggle and a fixed 10 come on top.
    const Ref<Drawer> drawer = tool->drawer();
    EXPECT_EQ(drawer->getCurrentWidth(),
              toInt(tool->shelf()->backgroundRectangle()->width() + drawer->toggleWidth() + 10));
}

} // namespace
} // namespace velmora::drawerTest

namespace velmora::drawerTest {
namespace {

TEST_F(DrawerTest, LooksFinishedDuringADrag)
{
    tool->toolSettings()->setMultiplier(5);
    dragFrom(0, workspacePoint());
    // Longer than the 150 ms for which a new clone is invisible, so the dragged group appears in
    // the picture. The pictures are for the eye: the test itself asserts just that they could be
    // written.
    advance(200ms);
    ASSERT_TRUE(savePng(testing::TempDir() + "drawer-drag.png"));
    release(workspacePoint());
    advance(1s);
    ASSERT_TRUE(savePng(testing::TempDir() + "drawer-dropped.png"));
}

} // namespace
} // namespace velmora::drawerTest
