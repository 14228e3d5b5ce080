#include "tests/apps/tools/PictureRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

/// The picture road over the tile tool, whose opening dialog after a reset is answered with the first colour set.
class PavitoPictures : public PavitoRoad<PictureRoad> {
protected:
    void afterReset() override
    {
        if (app->isOpeningDialogVisible())
            choose(0);
    }
};

TEST_F(PavitoPictures, TheToolBindsThePictureGridToItsOwn)
{
    // The catalog sets the layer on the grid's origin when it is handed the grid.
    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(app->imageLayer()->x(), grid->xOffset());
    EXPECT_EQ(app->imageLayer()->y(), grid->yOffset());
}

TEST_F(PavitoPictures, PicturesGoTheWholeRoadAmongTiles)
{
    runTheRoad([this] { growTiles(); });
    if (const char* folder = std::getenv("VELMORA_SHEETS")) {
        paint();
        savePng(std::string(folder) + "/pavito-pictures.png");
    }
}

TEST_F(PavitoPictures, APictureDragEndsWhereItWasWhenTheWindowLostTheRelease)
{
    loseTheReleaseOfADrag([this] {
        hideWindow();
        advance(500ms);
        showWindow();
    });
}

TEST_F(PavitoPictures, APictureDragEndsWhereItWasWhenAMoveFindsTheButtonUp)
{
    loseTheReleaseOfADrag([this] { moveWithoutButton(Point{20, 20}); });
}

TEST_F(PavitoPictures, APressOnAPanelButtonUnderASelectedPictureReachesTheButton)
{
    pressTheButtonsUnderAPicture(
        1024, 600,
        {{"the down arrow", false, false, [this] { return Ref<Button1>(app->sizingPanel()->decreaseButton()); }},
         {"the palette", false, false, [this] { return Ref<Button1>(app->sizingPanel()->paletteButton()); }},
         {"the settings", true, false, [this] { return Ref<Button1>(app->buttonBarPanel()->settingsButton()); }}});
}

TEST_F(PavitoPictures, APictureKeepsAStripInTheWindowOnEveryRoad)
{
    keepWithinReach(1024, 768);
}

TEST_F(PavitoPictures, APictureComesBackIntoReachOfANarrowerWindowWithTheSizeKept)
{
    keepWithinReachOfANarrowerWindow();
}

TEST_F(PavitoPictures, APictureHangingPastTheEdgeLeavesTheSizeAloneWhenTheWindowChanges)
{
    keepTheSizeWithAPictureHangingPastTheEdge();
}

TEST_F(PavitoPictures, APressOnTheDrawerUnderASelectedPictureReachesTheDrawer)
{
    const auto tileCases = [this] {
        const auto clicked = [this](Point spot) {
            this->click(spot);
            this->advance(1500ms);
        };
        return std::vector<DrawerPartUnderAPicture>{
            {"a tile", [this] { return Ref<DisplayObject>(cloner(0)); },
             [this](Point spot) { dragOntoTheWorkspace(spot); }, [this] { return toolObjectCount() > 0; }},
            {"the multiplier", [this] { return multiplierButton(); }, clicked,
             [this] { return multiplierListShows(*toolDrawer()); }},
            {"the tab", [this] { return Ref<DisplayObject>(toolDrawer()->toggle()); }, clicked,
             [this] { return !toolDrawer()->isOpen(); }}};
    };
    pressTheDrawerUnderAPicture(1024, 600, tileCases());
    pressTheDrawerUnderAPicture(1366, 768, tileCases());
}

TEST_F(PavitoPictures, TheOpenMultiplierListClosesWhenTheWindowChangesAndOpensAgainAtItsButton)
{
    expectTheMultiplierListToCloseOnAResize(*this, [this] { return toolDrawer(); }, {500, 450}, {800, 600});
    EXPECT_GT(app->tileSettings()->multiplier(), 1) << "the last row chose nothing";
}

TEST_F(PavitoPictures, PicturesComeInByEveryOtherWay)
{
    comeInEveryOtherWay();
}

TEST_F(PavitoPictures, ThePictureChooserSpeaksTheProgramsLanguage)
{
    chooseInTheProgramsLanguage(app->langPanel()->langButton());
}

TEST_F(PavitoPictures, APictureIsRecordedWhateverComesJustAfterItsLoad)
{
    actAtOnceAfterALoad();
}

TEST_F(PavitoPictures, ADocumentDroppedDuringAKeyboardMoveOpensStackedAsSaved)
{
    openWhileTheKeysMoveTheSelection();
}

TEST_F(PavitoPictures, AResetTakesThePicturesAndTheirCopyButtonAway)
{
    resetWithAPictureSelected();
}

TEST_F(PavitoPictures, AResetWhileAPictureIsChosenEndsTheLoad)
{
    resetWhileAPictureIsChosen();
}

TEST_F(PavitoPictures, AResetJustAfterALoadEndsTheLoad)
{
    resetAtOnceAfterALoad();
}

TEST_F(PavitoPictures, AnUndoToTheStartWhileAPictureIsChosenEndsTheLoad)
{
    for (const bool fileGivenFirst : {false, true}) {
        SCOPED_TRACE(fileGivenFirst ? "the file given, not yet decoded" : "the chooser still open");
        startAgain();
        undoToTheStartWhileAPictureIsChosen(fileGivenFirst);
    }
}

TEST_F(PavitoPictures, WithScalingOffPicturesStayAndReopenAsSaved)
{
    sizeStepWithScalingOff([this] { growTiles(); });
}

TEST_F(PavitoPictures, OpaquePicturesLookAfterAnOpenAsTheyDidWhenInserted)
{
    opaquePicturesKeepTheirLooks();
}

TEST_F(PavitoPictures, ALargeScreenshotLooksAfterAnOpenAsItDidWhenInserted)
{
    largeScreenshotsKeepTheirLooks();
}

TEST_F(PavitoPictures, StripedPicturesOfAnySizeKeepTheirColoursAfterAnOpen)
{
    stripesKeepTheirColours();
}

TEST_F(PavitoPictures, PictureNumbersOpenedOverAnExampleAreSavedToAThousandth)
{
    savePictureNumbersToThousandths(std::string(VELMORA_SOURCE_DIR) + "/includedFiles/Pavito/Bar Graph.pavito");
}

TEST_F(PavitoPictures, AtTheWindowsCornerAPictureKeepsItsHandlesAndCopyButtonInView)
{
    keepTheControlsInView();
}

TEST_F(PavitoPictures, AtTheWindowsCornerAPicturesCopyButtonStaysOffThePictureAndCopies)
{
    copyAtTheCorner();
}

TEST_F(PavitoPictures, APictureSavedOpensAndSavesAgainWithTheSameNumbers)
{
    keepPictureNumbersThroughAReopen();
}

TEST_F(PavitoPictures, ALessonWithAPictureCarriedOnAfterANarrowingReopensAsSavedInTheWindowItWasSavedIn)
{
    reopenWithAPictureAfterANarrowing();
}

TEST_F(PavitoPictures, PicturesPastTheEdgeOrUnderTheDrawerReopenWhereTheyLay)
{
    reopenWithPicturesWhereTheyLay([this] { growTiles(); }, false);
}

} // namespace
} // namespace velmora
