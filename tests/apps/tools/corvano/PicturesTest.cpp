/*
 * Runs the picture scenarios inherited through CorvanoRoad<PictureRoad> against this program. Most
 * tests are one call to an inherited scenario and pass in what differs here: window sizes, a way
 * to grow the currency, or callbacks that find a control and tell whether a press reached it. The
 * scenarios run these callbacks in their own time, so each looks up the tool, drawer or settings
 * when called instead of holding an object that a restart would replace. Only the grid's origin
 * and the multiplier's value are checked directly here.
 */
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "core/display/grids/GridRectangular1.h"
#include "tests/apps/tools/PictureRoad.h"
#include "tests/apps/tools/corvano/CorvanoRoad.h"

namespace velmora {
namespace {

// The scenario class is the template argument, so one fixture offers both the shared scenarios and
// this program's helpers, such as growCurrency, inDrawer and toolDrawer.
class CorvanoPictures : public CorvanoRoad<PictureRoad> {};

TEST_F(CorvanoPictures, TheToolBindsThePictureGridToItsOwn)
{
    // The catalog sets the layer on the grid's origin when it is handed the grid.
    const auto grid = as<GridRectangular1>(workspace()->grid());
    // Stops here when there is no grid of this kind, as the next two lines read its offsets.
    ASSERT_TRUE(grid);
    EXPECT_EQ(tool()->imageLayer()->x(), grid->xOffset());
    EXPECT_EQ(tool()->imageLayer()->y(), grid->yOffset());
}

TEST_F(CorvanoPictures, PicturesGoTheWholeRoadAmongCurrencies)
{
    runTheRoad([this] { growCurrency(); });
    saveShot("corvano-pictures");
}

TEST_F(CorvanoPictures, APhotoDecodedOnTheRealWorkerShowsInTheWindow)
{
    decodeOnTheRealWorkerInAWindow();
}

TEST_F(CorvanoPictures, APictureDragEndsWhereItWasWhenTheWindowLostTheRelease)
{
    // The callback stands in for the release that never arrives: the window is hidden for half a
    // second and shown again, and no release is sent.
    loseTheReleaseOfADrag([this] {
        hideWindow();
        advance(500ms);
        showWindow();
    });
}

TEST_F(CorvanoPictures, APictureDragEndsWhereItWasWhenAMoveFindsTheButtonUp)
{
    // Here the window stays up, and the first sign of the lost release is a move that reports no
    // button held.
    loseTheReleaseOfADrag([this] { moveWithoutButton(Point{20, 20}); });
}

TEST_F(CorvanoPictures, APressOnAPanelButtonUnderASelectedPictureReachesTheButton)
{
    pressTheButtonsUnderAPicture(
        1920, 1080,
        {{"#", false, true, [this] { return Ref<Button1>(tool()->totalTallyButtonPanel()->totalTallyButton()); }}});
}

TEST_F(CorvanoPictures, APictureKeepsAStripInTheWindowOnEveryRoad)
{
    keepWithinReach(1024, 768);
}

TEST_F(CorvanoPictures, APictureComesBackIntoReachOfANarrowerWindowWithTheSizeKept)
{
    keepWithinReachOfANarrowerWindow();
}

TEST_F(CorvanoPictures, APictureHangingPastTheEdgeLeavesTheSizeAloneWhenTheWindowChanges)
{
    keepTheSizeWithAPictureHangingPastTheEdge();
}

TEST_F(CorvanoPictures, APressOnTheDrawerUnderASelectedPictureReachesTheDrawer)
{
    // Each case names a part of the drawer, finds it, acts on the spot it is given and tells
    // whether the part answered. The small lambdas are copied into the cases and capture no local
    // by reference, so the cases stay valid after this lambda returns.
    const auto moneyCases = [this] {
        const auto clicked = [this](Point spot) {
            this->click(spot);
            // Gives the list or the drawer time to move before the case asks whether it opened or
            // closed.
            this->advance(1500ms);
        };
        // Turns a value into a finder, so money(25) finds the 25 cent coin when the scenario asks
        // for it. The value is captured by copy because the finder is called after this lambda has
        // returned.
        const auto money = [this](unsigned cents) {
            return [this, cents] { return Ref<DisplayObject>(inDrawer(cents)); };
        };
        const auto dragged = [this](Point spot) { dragOntoTheWorkspace(spot); };
        // Any object counts, so this proves a drop only if the workspace was empty before the
        // press.
        const auto added = [this] { return toolObjectCount() > 0; };
        return std::vector<DrawerPartUnderAPicture>{{"a coin", money(25), dragged, added},
                                                    {"a note", money(500), dragged, added},
                                                    {"the multiplier", [this] { return multiplierButton(); }, clicked,
                                                     [this] { return multiplierListShows(*toolDrawer()); }},
                                                    {"the tab",
                                                     [this] { return Ref<DisplayObject>(toolDrawer()->toggle()); },
                                                     clicked, [this] { return !toolDrawer()->isOpen(); }}};
    };
    // The cases are built anew for each window size, so neither run depends on the other's.
    pressTheDrawerUnderAPicture(1024, 600, moneyCases());
    pressTheDrawerUnderAPicture(1366, 768, moneyCases());
}

TEST_F(CorvanoPictures, TheOpenMultiplierListClosesWhenTheWindowChangesAndOpensAgainAtItsButton)
{
    expectTheMultiplierListToCloseOnAResize(*this, [this] { return toolDrawer(); }, {500, 450}, {800, 600});
    // A value above 1 shows that a row chosen in the list reached the settings, and not merely
    // that the list was drawn.
    EXPECT_GT(settings()->multiplier(), 1) << "the last row chose nothing";
}

TEST_F(CorvanoPictures, PicturesComeInByEveryOtherWay)
{
    comeInEveryOtherWay();
}

TEST_F(CorvanoPictures, ThePictureChooserSpeaksTheProgramsLanguage)
{
    chooseInTheProgramsLanguage(tool()->langPanel()->langButton());
}

TEST_F(CorvanoPictures, APictureIsRecordedWhateverComesJustAfterItsLoad)
{
    actAtOnceAfterALoad();
}

TEST_F(CorvanoPictures, ADocumentDroppedDuringAKeyboardMoveOpensStackedAsSaved)
{
    openWhileTheKeysMoveTheSelection();
}

TEST_F(CorvanoPictures, AResetTakesThePicturesAndTheirCopyButtonAway)
{
    resetWithAPictureSelected();
}

TEST_F(CorvanoPictures, AResetWhileAPictureIsChosenEndsTheLoad)
{
    resetWhileAPictureIsChosen();
}

TEST_F(CorvanoPictures, AResetJustAfterALoadEndsTheLoad)
{
    resetAtOnceAfterALoad();
}

TEST_F(CorvanoPictures, AnUndoToTheStartWhileAPictureIsChosenEndsTheLoad)
{
    // Covers both moments of a load: with false the user has not picked a file yet, with true the
    // file is known but its picture is not decoded.
    for (const bool fileGivenFirst : {false, true}) {
        SCOPED_TRACE(fileGivenFirst ? "the file given, not yet decoded" : "the chooser still open");
        // Without a new start the second pass would begin with the history that the first one
        // left.
        startAgain();
        undoToTheStartWhileAPictureIsChosen(fileGivenFirst);
    }
}

TEST_F(CorvanoPictures, WithScalingOffPicturesStayAndReopenAsSaved)
{
    sizeStepWithScalingOff([this] { growCurrency(); });
}

TEST_F(CorvanoPictures, PictureNumbersOpenedOverAnExampleAreSavedToAThousandth)
{
    // The example is read from the source tree through a path fixed at build time, so the test
    // does not depend on the directory it is run from.
    savePictureNumbersToThousandths(std::string(VELMORA_SOURCE_DIR) + "/includedFiles/corvano/MakingChange.corvano");
}

TEST_F(CorvanoPictures, AtTheWindowsCornerAPictureKeepsItsHandlesAndCopyButtonInView)
{
    keepTheControlsInView();
}

TEST_F(CorvanoPictures, AtTheWindowsCornerAPicturesCopyButtonStaysOffThePictureAndCopies)
{
    copyAtTheCorner();
}

TEST_F(CorvanoPictures, APictureSavedOpensAndSavesAgainWithTheSameNumbers)
{
    keepPictureNumbersThroughAReopen();
}

TEST_F(CorvanoPictures, ALessonWithAPictureCarriedOnAfterANarrowingReopensAsSavedInTheWindowItWasSavedIn)
{
    reopenWithAPictureAfterANarrowing();
}

TEST_F(CorvanoPictures, PicturesPastTheEdgeOrUnderTheDrawerReopenWhereTheyLay)
{
    reopenWithPicturesWhereTheyLay([this] { growCurrency(); }, true);
}

TEST_F(CorvanoPictures, APictureAtItsLeastSizeKeepsItWhenTheInsetGrowsUnderIt)
{
    keepTheLeastWhenTheInsetGrowsUnderIt();
}

} // namespace
} // namespace velmora
