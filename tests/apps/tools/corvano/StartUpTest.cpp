/*
 * Follows the program from launch to its settled first screen, in windows of several shapes and
 * densities. The tests move a simulated clock, so delayed redraws, start documents and slides
 * happen only inside advance, and a check placed too early sees an unfinished layout. Documents
 * used at the start are saved from a running lesson first and then given to a new start by path.
 * The later tests check the range of sizes and the grid's top edge that the stage and screen
 * density lead to.
 */
#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/corvano/panels/Corvano_CurrencySizingPanel.h"
#include "core/display/grids/Grid1.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/DropDown1.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "platform/time/Scheduler.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/ControlsInView.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

#include <fstream>

namespace velmora {
namespace {

using CorvanoStartUp = CorvanoTest;

TEST_F(CorvanoStartUp, OpensTheCashDrawerWithEveryValueButFiftyCents)
{
    EXPECT_TRUE(drawer()->isOpen());
    EXPECT_EQ(cashDrawer()->currencyReferenceArray().size(), 11U);
    EXPECT_FALSE(inDrawer(50));
    EXPECT_TRUE(inDrawer(10000));
    // The bill width follows from the size step: step 3 would give 130.
    EXPECT_EQ(settings()->billWidth(), 100 + 10 * settings()->currencyZoomFactor());
    // Whatever the start-up sets for itself must leave no step, or the first undo would take back
    // something the user never did.
    EXPECT_EQ(descriptions(), std::vector<std::string>{App_History::INITIAL_STATE});
    saveShot("corvano-start");
}

TEST_F(CorvanoStartUp, AWindowTallerThanWideGetsThroughTheStartUp)
{
    startTool({.width = 700, .height = 1000});
    EXPECT_TRUE(drawer()->isOpen());
    EXPECT_EQ(descriptions(), std::vector<std::string>{App_History::INITIAL_STATE});
    dragOut(25, {400, 500});
    EXPECT_EQ(workspace()->currencies().size(), 1U);
}

TEST_F(CorvanoStartUp, AWindowSnappedToHalfTheDesktopHoldsTheWholeLayoutAndTheMoneyAndTurnsBack)
{
    startTool({.width = 1920, .height = 1080});
    dragOut(25, {1000, 500});
    dragOut(100, {1700, 400});
    dragOut(10000, {1600, 900});
    // Taken before the window changes, to be compared box by box once it has turned back.
    const std::vector<Rectangle> landscape = fixedPanelBoxes(*tool());

    resize(960, 1040);
    advance(2s);
    // The grid and the drawer's tab are checked along with the money, as each must move when the
    // window becomes narrow.
    std::vector<Ref<DisplayObject>> laidOut{workspace()->grid(), drawer()->toggle()};
    for (const Ref<Corvano_CurrencyLabelled>& currency : workspace()->currencies())
        laidOut.push_back(currency);
    expectLaidOutInsideWindow(*this, *tool(), laidOut, "snapped to half the desktop");
    EXPECT_EQ(workspace()->currencies().size(), 3U);
    // With a margin of 10 the bottom would be expected at 1030 in this window of 1040.
    EXPECT_EQ(workspace()->getBounds(stage()).bottom(), 1040 - tool()->margin())
        << "the workspace reaches down to the window's bottom margin";

    resize(1920, 1080);
    advance(2s);
    EXPECT_EQ(fixedPanelBoxes(*tool()), landscape) << "the panels go back where they stood";
    expectLaidOutInsideWindow(*this, *tool(), {workspace()->grid()}, "turned back");
}

TEST_F(CorvanoStartUp, TheStartDocumentOpensOnceTheStartUpIsOverAndLaterResizesLeaveTheWorkAlone)
{
    dragOut(25, {700, 400});
    dragOut(100, {800, 400});
    const std::string path = ::testing::TempDir() + "/corvano-start-document.xml";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the next start reads it.
    std::ofstream(path) << tool()->appHistory()->buildDocument().toXMLString();

    startTool({.startParameters = {{"openFilePath", path}}});
    // Two currencies were saved, so a count of two means the whole document has been read in.
    ASSERT_TRUE(advanceUntil([this] { return workspace()->currencies().size() == 2; }, 20s))
        << "the document opens at the start";
    advance(3s);
    EXPECT_TRUE(tool()->allowInteraction());

    // This third coin is not in the document. Were the document opened again by a resize, the
    // count would fall back to two.
    dragOut(5, {600, 500});
    const std::vector<std::string> history = descriptions();
    ASSERT_EQ(workspace()->currencies().size(), 3U);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1100, 700}, {1280, 800}}) {
        resize(width, height);
        // Long enough for delayed work after a resize to run, so a late reopening would show in
        // the checks below.
        advance(4s);
    }
    EXPECT_EQ(descriptions(), history) << "the lesson is not replaced by the start document again";
    EXPECT_EQ(workspace()->currencies().size(), 3U);
}

TEST_F(CorvanoStartUp, ADocumentHandedOverDuringTheStartUpOpensOnceTheFirstScreenIsReady)
{
    // The first document holds one currency and the second two, so the count on the workspace
    // tells which of them was opened.
    dragOut(25, {700, 400});
    const std::string former = ::testing::TempDir() + "/corvano-handed-over-first.xml";
    std::ofstream(former) << tool()->appHistory()->buildDocument().toXMLString();
    dragOut(100, {800, 400});
    const std::string latter = ::testing::TempDir() + "/corvano-handed-over-last.xml";
    std::ofstream(latter) << tool()->appHistory()->buildDocument().toXMLString();
    // The history as the second document holds it, which is what the new program must show after
    // opening it.
    const std::vector<std::string> saved = descriptions();

    // When the first and the last are handed over: at the launch, while the splash shows, and late in the start-up.
    for (const auto& [first, second] :
         std::vector<std::pair<Milliseconds, Milliseconds>>{{0ms, 0ms}, {0ms, 600ms}, {1500ms, 3000ms}}) {
        restart();
        // The program is made directly, so the test decides how far the start-up has come when
        // each document arrives.
        make<Corvano>();
        advance(first);
        invoke({former});
        // The second time is counted from the launch too: for 1500 and 3000 ms the clock moves
        // 1500 ms twice.
        advance(second - first);
        // Guards the test itself, as a start-up that was already over would make this an ordinary
        // opening.
        ASSERT_TRUE(tool()->buildingForFirstTime()) << second.count();
        invoke({latter});
        // The workspace may not exist yet during the start-up, so it is tested before its
        // currencies are read.
        ASSERT_TRUE(advanceUntil([this] { return workspace() && workspace()->currencies().size() == 2; }, 20s))
            << second.count();
        // Leaves time for a wrongly repeated opening to happen, so that it would be caught below.
        advance(10s);
        EXPECT_EQ(descriptions(), saved) << "the latter opens, once: " << second.count();
        EXPECT_EQ(workspace()->currencies().size(), 2U);
        EXPECT_TRUE(drawer()->isOpen());
        EXPECT_FALSE(isShown(tool()->statusArea()));
        EXPECT_TRUE(tool()->allowInteraction());
        EXPECT_TRUE(tool()->keyboardShortcutsEnabled());
    }
}

TEST_F(CorvanoStartUp, TheTabClosesAndOpensTheDrawerWithoutHistoryInEitherLanguage)
{
    dragOut(25, {700, 400});
    // Compared at the end, so it covers the language change as well as the two presses on the tab.
    const std::size_t entries = descriptions().size();
    EXPECT_EQ(drawer()->closeToggleText(), "Hide Cash Drawer");
    click(drawer()->toggle());
    advance(2s);
    EXPECT_FALSE(drawer()->isOpen());
    EXPECT_EQ(drawer()->openToggleText(), "Show Cash Drawer");
    // Changed while the drawer is closed, to show that the tab's text follows the language without
    // the drawer being opened.
    settings()->setLocalizationIndex(FRENCH);
    advance(1s);
    EXPECT_EQ(drawer()->openToggleText(), "Montrer le tiroir-caisse");
    click(drawer()->toggle());
    advance(2s);
    EXPECT_TRUE(drawer()->isOpen());
    EXPECT_EQ(drawer()->closeToggleText(), "Cacher le tiroir-caisse");
    EXPECT_EQ(descriptions().size(), entries) << "opening and closing the drawer record nothing";
    dragOut(100, {800, 400});
    EXPECT_EQ(workspace()->currencies().size(), 2U) << "the drawer still gives copies";
}

TEST_F(CorvanoStartUp, TheTimedRedrawsLeaveOneMultiplierButtonInTheLastBin)
{
    // Lets the start-up's timed redraws pass before the buttons are counted.
    advance(10s);
    // Kept for the comparison further down: equal references mean the very same button, not one
    // rebuilt in its place.
    const auto pickers = findAll<DropDown1>();
    ASSERT_EQ(pickers.size(), 1U);
    EXPECT_EQ(pickers[0]->parent(), cashDrawer()->lastCoinSlot());

    // Each redraw builds a new multiplier button, and must not schedule another redraw: an idle drawer keeps its own.
    advance(10s);
    EXPECT_EQ(findAll<DropDown1>(), pickers) << "the drawer went on redrawing itself";
    // With nothing due, no later redraw can come, however long the drawer is left alone.
    EXPECT_FALSE(Scheduler::instance().nextDue().has_value()) << "calls still pending once the start-up has settled";
}

TEST_F(CorvanoStartUp, OnceSettledTheDrawerStaysStillAndAnOpenedMultiplierListStaysOpen)
{
    // Every redraw rebuilds the picker, so an idle drawer keeps the one it has, and its tab keeps its length.
    advance(5s);
    // The reference serves as the mark of a redraw, since a rebuilt drawer would return another
    // picker.
    const Ref<DropDown1> picker = drawer()->multiplierPicker();
    const double tab = drawer()->toggleHeight();
    advance(5s);
    EXPECT_EQ(drawer()->multiplierPicker(), picker) << "the idle drawer redrew itself";
    EXPECT_EQ(drawer()->toggleHeight(), tab);

    const Ref<DropDownList1> multiplier = drawer()->multiplierDropDown();
    click(multiplier->dropDownButton());
    advance(3s);
    EXPECT_TRUE(isShown(multiplier->ddlist())) << "the multiplier list closed by itself";
}

// One screen with the limits expected on it. The least bill width is half an inch in pixels but
// not under 60: 326 dpi gives 163, while 96 dpi would give 48 and so gets 60. The smallest step is
// the first whose width reaches it: 163 needs step 7, which is 170, and 66 needs step -3, which is
// 70.
struct SizeCase {
    int width;
    int height;
    double dpi;
    double minBill;
    double smallestStep;
};

TEST_F(CorvanoStartUp, TheStageAndTheDensityGiveTheRangeOfSizesAndTheSizeAtStart)
{
    const SizeCase cases[] = {
        {1280, 720, 96, 60, -4},
        // Half an inch is more than the tallest drawer allows: the range is empty and its smallest step wins.
        {1136, 640, 326, 163, 7},
        {1280, 800, 72, 60, -4},
        {1280, 800, 132, 66, -3},
    };
    for (const SizeCase& item : cases) {
        Screen screen;
        screen.dpi = item.dpi;
        startTool({.width = item.width, .height = item.height, .screen = screen});
        const std::string where = std::to_string(item.width) + " at " + numberText(item.dpi);
        EXPECT_EQ(tool()->lastMinBillWidth(), item.minBill) << where;
        EXPECT_EQ(settings()->sizeStepperMin(), item.smallestStep) << where;
        // Every reachable bill width lies within the limits, and the start lies in the range.
        EXPECT_LE(100 + 10 * settings()->sizeStepperMax(), max(tool()->lastMaxBillWidth(), item.minBill)) << where;
        EXPECT_GE(settings()->currencyZoomFactor(), settings()->sizeStepperMin()) << where;
        // When the range is empty the smallest step lies above the largest, so the upper bound is
        // the greater of the two.
        EXPECT_LE(settings()->currencyZoomFactor(), max(settings()->sizeStepperMax(), settings()->sizeStepperMin()))
            << where;
        // A width of 170 gives 42.5, which rounds to 43.
        EXPECT_EQ(settings()->elementSize(), round(settings()->billWidth() / 4)) << where;
    }
    EXPECT_EQ(settings()->billWidth(), 100 + 10 * settings()->currencyZoomFactor());
}

// Off the desktop the selection's highlight of a currency in the top row must stay clear of the buttons above the
// grid, so the grid starts lower there by the highlight's reach and a little more on a dense screen.
TEST_F(CorvanoStartUp, OffTheDesktopTheGridStartsBelowTheButtonsByTheHighlightsReach)
{
    // The expected tops are stage pixels for exactly these sizes and densities, so a changed
    // screen in a case needs a new number.
    const struct {
        const char* device;
        TestStageOptions options;
        double gridTop;
    } cases[] = {
        {"desktop", {.width = 1280, .height = 800}, 67},
        {"tablet", {.width = 1280, .height = 800, .screen = Screen::androidTablet()}, 115},
        {"phone",
         {.width = 1920, .height = 1080, .screen = {401, 1920, 1080, 1, DeviceKind::android, "en", "Android"}},
         199},
    };
    for (const auto& [device, options, gridTop] : cases) {
        startTool(options);
        ASSERT_TRUE(workspace()->grid()) << device;
        EXPECT_EQ(workspace()->gridYOffset(), gridTop) << device;
        // Both values are checked, as the workspace could report the new offset while the grid on
        // screen was still drawn with another.
        EXPECT_EQ(workspace()->grid()->yOffset(), gridTop) << device << ": the grid drawn";
    }
}

TEST_F(CorvanoStartUp, WithAnEmptyRangeBothSizeButtonsAreGreyed)
{
    Screen screen;
    screen.dpi = 326;
    startTool({.width = 1136, .height = 640, .screen = screen});
    // Step 7 is the smallest that reaches half an inch here, 163 pixels, and it gives the width of
    // 170 checked next.
    EXPECT_EQ(settings()->currencyZoomFactor(), 7);
    EXPECT_EQ(settings()->billWidth(), 170);
    // With a single step allowed there is nowhere to go in either direction, so both buttons are
    // dimmed.
    EXPECT_EQ(tool()->currencySizingPanel()->decreaseButton()->alpha(), 0.4);
    EXPECT_EQ(tool()->currencySizingPanel()->increaseButton()->alpha(), 0.4);
}

} // namespace
} // namespace velmora
