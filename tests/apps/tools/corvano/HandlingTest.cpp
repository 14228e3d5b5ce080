/*
 * Drives the Corvano tool through pointer, wheel and key input and compares the workspace, the
 * settings and the history with what a user should see. Inputs go to the stage in its own
 * coordinates, and advance lets animations and delayed work finish before a result is read. The
 * last entry of descriptions tells which kind of change was recorded, which sets apart actions
 * that leave the same number of currencies behind. Several tests read the starting size step first
 * and compare against it, so they do not depend on its value.
 */
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/corvano/dialogs/Corvano_InfoDialog.h"
#include "apps/tools/corvano/dialogs/Corvano_SettingsDialog.h"
#include "apps/tools/corvano/panels/Corvano_SelectionConfigPanel.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/ui/dialogs/DialogBox1.h"
#include "platform/events/KeyCode.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

namespace velmora {
namespace {

using CorvanoHandling = CorvanoTest;

TEST_F(CorvanoHandling, CurrenciesAreMovedCopiedAndRecycled)
{
    // Values are in cents, so 200 takes the two-dollar coin out of the drawer.
    dragOut(200, {700, 400});
    const auto toonie = workspace()->currencies().at(0);
    drag(toonie, Point{900, 500});
    advance(1s);
    // The coin was put down around x 700 and dragged towards 900. The check asks only that it went
    // to the right, not where exactly it landed.
    EXPECT_GT(toonie->x(), 700);
    EXPECT_EQ(descriptions().back(), "move");

    ASSERT_TRUE(tool()->multiSelector()->copyButton());
    click(tool()->multiSelector()->copyButton());
    advance(1s);
    ASSERT_EQ(workspace()->currencies().size(), 2U);
    EXPECT_EQ(workspace()->currencies()[1]->valueInCents(), 200U);

    // The copy stands behind the original in the list, so index 1 throws away the copy, and the
    // undo has to bring the count back from 1 to 2.
    drag(workspace()->currencies()[1], tool()->recycleArea()->recycle_btn());
    advance(2s);
    EXPECT_EQ(workspace()->currencies().size(), 1U);
    tool()->appHistory()->undo();
    advance(2s);
    EXPECT_EQ(workspace()->currencies().size(), 2U);
}

// The bin stands on the workspace, which goes on round it: a coin let go beside the bin, its box reaching a little
// over the bin's, stays on the workspace; only a coin let go on the bin goes in.
TEST_F(CorvanoHandling, ACoinLetGoBesideTheBinStaysAndOnlyOneLetGoOnItGoesIn)
{
    // The bounds are taken in stage coordinates, the same space as the points that the drags below
    // aim at.
    const Rectangle bin = tool()->recycleArea()->recycle_btn()->getBounds(stage());
    dragOut(25, {500, 300});
    ASSERT_EQ(workspace()->currencies().size(), 1U);
    const Rectangle coin = workspace()->currencies()[0]->getBounds(stage());
    constexpr double REACH = 4;
    // Each point is where the coin's middle goes. With a bin at x 1000 and a coin 60 wide, the
    // first would be 1000 - 30 + 4 = 974: the coin's right edge reaches 1004, 4 over the bin's
    // edge, while its middle stays outside.
    const std::vector<std::pair<const char*, Point>> besides{
        {"left of the bin", {bin.x - coin.width / 2 + REACH, bin.y + bin.height / 2}},
        {"above the bin", {bin.x + bin.width / 2, bin.y - coin.height / 2 + REACH}}};
    for (const auto& [where, beside] : besides) {
        drag(workspace()->currencies()[0], beside, {}, 8);
        advance(2s);
        ASSERT_EQ(workspace()->currencies().size(), 1U) << "a coin moved " << where << " was thrown away";
        EXPECT_EQ(descriptions().back(), "move") << where;
        // Staying on the workspace is not enough: the coin must also lie within one coin's width
        // of the point where it was let go.
        EXPECT_LT(Point::distance(workspace()->currencies()[0]->getBounds(stage()).centre(), beside), coin.width)
            << where;

        // The same spot is tried with a coin fresh from the drawer, which is recorded as addNew
        // and not as a move. The undo below takes it away again, so the next place also starts
        // with a single coin.
        dragOut(25, beside);
        advance(1s);
        ASSERT_EQ(workspace()->currencies().size(), 2U) << "a coin taken out " << where << " was thrown away";
        EXPECT_EQ(descriptions().back(), "addNew") << where;
        tool()->appHistory()->undo();
        advance(2s);
        ASSERT_EQ(workspace()->currencies().size(), 1U);
    }

    // Held by its upper half and let go with its middle on the bin, though the pointer is above it.
    const Point held{coin.centre().x, coin.y + coin.height / 4};
    // The middle goes 4 inside the bin's top left corner, and the pointer a quarter of the coin's
    // height above it. For a coin 60 high the pointer is then 15 - 4 = 11 above the bin.
    const Point middleOnBin{bin.x + REACH, bin.y + REACH};
    const Point heldOverBin = middleOnBin + (held - coin.centre());
    // Holds only while a quarter of the coin's height is more than REACH, so for coins over 16
    // high. With a smaller coin the pointer would be on the bin too, and the case would prove
    // nothing.
    ASSERT_FALSE(bin.containsPoint(heldOverBin));
    // The coin has moved since its bounds were first measured, so its middle is read afresh. Only
    // the offset from the middle to the held point is used again.
    drag(workspace()->currencies()[0]->getBounds(stage()).centre() + (held - coin.centre()), heldOverBin, {}, 8);
    advance(2s);
    EXPECT_TRUE(workspace()->currencies().empty()) << "a coin let go with its middle on the bin stayed under it";
    EXPECT_EQ(descriptions().back(), "recycle");
    tool()->appHistory()->undo();
    advance(2s);
    ASSERT_EQ(workspace()->currencies().size(), 1U);

    drag(workspace()->currencies()[0], bin.centre(), {}, 8);
    advance(2s);
    EXPECT_TRUE(workspace()->currencies().empty());
    EXPECT_EQ(descriptions().back(), "recycle");
}

TEST_F(CorvanoHandling, TheWheelAndTheKeysStepTheSizeAndTheMultiplier)
{
    // The zoom factor counts whole steps, and one notch of the wheel is expected to change it by
    // exactly 1.
    const double step = settings()->currencyZoomFactor();
    wheel({800, 500}, 1);
    advance(1s);
    EXPECT_EQ(settings()->currencyZoomFactor(), step + 1);
    wheel({800, 500}, -1);
    advance(1s);
    EXPECT_EQ(settings()->currencyZoomFactor(), step);

    key(KeyCode::NUMBER_0, {.shift = true});
    EXPECT_EQ(settings()->multiplier(), 10) << "the currency tool has no hundred";
    // The 2 comes in between so that the 10 read at the end is the work of the plain 0 key and not
    // left over from Shift and 0.
    key(KeyCode::NUMBER_2);
    key(KeyCode::NUMBER_0);
    EXPECT_EQ(settings()->multiplier(), 10);
}

// A dialog takes the wheel that turns over it for itself: the money behind keeps its size, whatever the dialog.
TEST_F(CorvanoHandling, TheWheelOverADialogInFrontLeavesTheMoneyItsSize)
{
    // Each entry pairs a name for the failure message with the click or key that opens the dialog.
    // The last one does not block the workspace, yet it must keep the wheel to itself as well.
    const struct {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        {"information", [this] { click(tool()->buttonBarPanel()->infoButton()); }},
        {"settings", [this] { click(tool()->buttonBarPanel()->settingsButton()); }},
        {"open file", [this] { key(KeyCode::O, {.ctrl = true}); }},
        {"currency choice", [this] { click(tool()->selectionConfigPanel()->currencySettingsButton()); }},
        {"deposit slip, which leaves the work behind it free",
         [this] { click(tool()->totalTallyButtonPanel()->totalTallyButton()); }},
    };
    // Read once for all the dialogs, so a step that slips through under one of them also fails the
    // checks after it.
    const double step = settings()->currencyZoomFactor();
    for (const auto& dialog : dialogs) {
        dialog.open();
        advance(1s);
        const Ref<DialogBox1> shown = findShown<DialogBox1>();
        ASSERT_TRUE(shown) << dialog.name;
        // The middle of the dialog's own background is over the dialog wherever it was placed.
        const Point middle = shown->backgroundRectangle()->getBounds(stage()).centre();
        wheel(middle, 1);
        advance(1s);
        EXPECT_EQ(settings()->currencyZoomFactor(), step) << dialog.name;
        // Puts the dialog away before the next is opened. The search above goes by the common base
        // type and could otherwise come upon the old one.
        key(KeyCode::ESCAPE);
        advance(1s);
    }
    // The counterpart to the loop: with the slip open again, a wheel turned away from it does
    // change the size. The unchanged steps above are thus not due to a wheel that does nothing.
    click(tool()->totalTallyButtonPanel()->totalTallyButton());
    advance(1s);
    ASSERT_TRUE(tool()->totalTallyButtonPanel()->countDialog()->visible());
    wheel({800, 500}, 1);
    advance(1s);
    EXPECT_EQ(settings()->currencyZoomFactor(), step + 1) << "beside the deposit slip the wheel sizes the money";
}

// A child may turn the wheel while still holding a note from the drawer: the note and its copies land at the size
// that the workspace has by then, like every other note on it.
TEST_F(CorvanoHandling, NotesHeldThroughASizeStepLandAtTheNewSize)
{
    // One drag now carries two notes, which is why two are expected on the workspace at the end.
    settings()->setMultiplier(2);
    const auto source = inDrawer(5000);
    ASSERT_TRUE(source);
    // The press, the moves and the release are sent one by one, so that the wheel can turn while
    // the notes are still held.
    press(source);
    move(Point{500, 300});
    move(Point{520, 320});
    const double step = settings()->currencyZoomFactor();
    wheel({800, 500}, 1);
    advance(1s);
    ASSERT_EQ(settings()->currencyZoomFactor(), step + 1);
    move(Point{540, 340});
    release(Point{540, 340});
    advance(1s);

    const auto placed = workspace()->currencies();
    ASSERT_EQ(placed.size(), 2U);
    // The width is compared with the setting as it is now. Notes that kept the width they had at
    // the press would be one step too small.
    for (const auto& note : placed)
        EXPECT_EQ(note->billWidth(), settings()->billWidth());
}

TEST_F(CorvanoHandling, AResetHidesTheLabelsAgainAndEmptiesTheWorkspace)
{
    // The labels are switched on first, so that the reset has something to take back.
    click(tool()->selectionConfigPanel()->showLabelsButton());
    advance(1s);
    dragOut(5, {700, 400});
    // The reset is called directly and not clicked, so the way there through the button is not
    // part of this test.
    tool()->halvexButtonBarPanel()->resetConfirmed();
    advance(2s);
    EXPECT_TRUE(workspace()->currencies().empty());
    // The setting, the button's highlight and the currency in the drawer each hold the label state
    // for themselves, so each is checked.
    EXPECT_FALSE(settings()->showCurrencyLabels());
    EXPECT_FALSE(tool()->selectionConfigPanel()->showLabelsButton()->showHighlight());
    EXPECT_FALSE(inDrawer(5)->showCurrencyLabel());
}

TEST_F(CorvanoHandling, TheInformationAndSettingsDialogsShowInBothLanguages)
{
    click(tool()->buttonBarPanel()->infoButton());
    advance(1s);
    const auto info = as<Corvano_InfoDialog>(tool()->infoDialog());
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->visible());
    EXPECT_EQ(info->drawHeight(), 465);
    EXPECT_NE(info->permissionText()->text().find("play money"), std::string::npos);
    saveShot("corvano-info");
    info->close();

    settings()->setLocalizationIndex(FRENCH);
    advance(1s);
    click(tool()->buttonBarPanel()->infoButton());
    advance(1s);
    // This is still the dialog fetched under English. The test relies on its being kept and laid
    // out again for the new language, not replaced by another.
    EXPECT_EQ(info->drawHeight(), 530);
    EXPECT_EQ(info->linkWidth(), 330);
    // A semicolon takes the narrow no-break space, as in every French text.
    EXPECT_NE(info->permissionText()->text().find("programme\u202F; ce"), std::string::npos);
    info->close();

    click(tool()->buttonBarPanel()->settingsButton());
    advance(1s);
    const auto dialog = as<Corvano_SettingsDialog>(tool()->settingsDialog());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->visible());
    EXPECT_TRUE(dialog->scaleAnnotationCheckBox());
    saveShot("corvano-settings-french");
}

// The video comes first in the information dialog, then the support page and the feedback form.
TEST_F(CorvanoHandling, TheFeedbackFormHearsTheToolsNameAndVersionOnce)
{
    for (const auto& [language, page] :
         {std::pair{ENGLISH, "/feedback.htm?"}, std::pair{FRENCH, "/retroaction.htm?"}}) {
        settings()->setLocalizationIndex(language);
        advance(1s);
        // Emptied in each round, so that the count of one below covers this language alone.
        services().browser->opened.clear();
        click(tool()->buttonBarPanel()->infoButton());
        advance(1s);
        // The number keys follow the order of the links, so 3 opens the feedback form.
        key(KeyCode::NUMBER_3);
        ASSERT_EQ(services().browser->opened.size(), 1U) << language;
        const std::string& address = services().browser->opened.front();
        // The text is looked for in one piece from the page's name up to the next field, so
        // nothing may slip in between the version and OS.
        EXPECT_NE(address.find(std::string(page) + "tool=Corvano Version 3.1.0&OS="), std::string::npos) << address;
        tool()->infoDialog()->close();
    }
}

// The settings dialog grows into its box at the top right: 6 inches wide at most on the desktop, and as high as its
// shape allows below the buttons.
TEST_F(CorvanoHandling, TheSettingsDialogGrowsToTheLargestSizeThatFitsItsBox)
{
    // Both expected sizes have the same shape, the width being about 0.912 of the height: 568.3 /
    // 623.2 and 421.7 / 462.5. Change them together.
    const struct {
        int width;
        int height;
        double shownWidth;
        double shownHeight;
    } cases[] = {{1920, 1080, 568.3, 623.2}, {1024, 600, 421.7, 462.5}};
    for (const auto& [width, height, shownWidth, shownHeight] : cases) {
        SCOPED_TRACE(width);
        // Starts the tool anew in this window size, so the dialog and the settings used below
        // belong to this round.
        startTool({.width = width, .height = height});
        click(tool()->buttonBarPanel()->settingsButton());
        advance(1s);
        ASSERT_TRUE(tool()->settingsDialog());
        const Rectangle frame = tool()->settingsDialog()->backgroundRectangle()->getBounds(stage());
        EXPECT_NEAR(frame.width, shownWidth, 0.5);
        EXPECT_NEAR(frame.height, shownHeight, 0.5);
        // The right edge keeps 7 from the window's edge: at 1920 wide it lies at 1913.
        EXPECT_NEAR(frame.right(), width - 7, 0.5);
        EXPECT_LE(frame.bottom(), height);
        saveShot("corvano-settings-" + std::to_string(width));
    }
}

TEST_F(CorvanoHandling, RestoreDefaultsBringsBackTheStartingSizeLabelsAndDrawer)
{
    const double startingStep = settings()->currencyZoomFactor();
    // This coin lies on the workspace through all the changes, to show at the end that restoring
    // reaches placed money as well as the settings.
    dragOut(25, {700, 400});
    settings()->setShowCurrencyLabels(true);
    settings()->setCurrencyLabelType(CurrencyLabelType::Cents);
    // Adds the 50 cents, which the standard choice leaves out, so that the drawer too differs from
    // its default.
    settings()->changeValueDisplay(50);
    settings()->setCurrencyZoomFactor(startingStep + 2);
    advance(1s);

    click(tool()->buttonBarPanel()->settingsButton());
    advance(1s);
    const auto dialog = as<Corvano_SettingsDialog>(tool()->settingsDialog());
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->restoreDefaultsButton());
    click(dialog->restoreDefaultsButton());
    advance(2s);

    EXPECT_EQ(settings()->currencyZoomFactor(), startingStep);
    EXPECT_FALSE(settings()->showCurrencyLabels());
    EXPECT_FALSE(tool()->selectionConfigPanel()->showLabelsButton()->showHighlight());
    EXPECT_EQ(settings()->currencyLabelType(), CurrencyLabelType::Mixed);
    EXPECT_EQ(settings()->currencyValuesToDisplay(), Corvano_Settings::standardValues());
    // The lookup gives an empty reference for a value that the drawer does not hold.
    EXPECT_FALSE(inDrawer(50)) << "the drawer offers the standard choice again";
    const auto quarter = workspace()->currencies().at(0);
    EXPECT_DOUBLE_EQ(quarter->billWidth(), settings()->billWidth());
    EXPECT_FALSE(quarter->showCurrencyLabel());
}

} // namespace
} // namespace velmora
