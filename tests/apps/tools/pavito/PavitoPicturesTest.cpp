/*
 * Runs the shared picture scenarios against the tile tool. Most tests here hand over to an
 * inherited method and supply just what differs for this tool: window sizes, a way to add tiles,
 * or functions that find its buttons and drawer parts. A few check things directly, such as the
 * picture layer's origin and an undo and redo across a size step. For that last test savedPictures
 * turns a saved lesson into lines of text that can be compared.
 */
#include "core/utils/XMLMapping.h"
#include "tests/apps/tools/PictureRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

namespace velmora {
namespace {

/// The picture road over the tile tool, whose opening dialog after a reset is answered with the first colour set.
class PavitoPictures : public PavitoRoad<PictureRoad> {
protected:
    void afterReset() override
    {
        // A reset need not leave the opening dialog showing, so it is answered only when it is
        // there.
        if (app->isOpeningDialogVisible())
            choose(0);
    }
};

TEST_F(PavitoPictures, TheToolBindsThePictureGridToItsOwn)
{
    // The catalog sets the layer on the grid's origin when it is handed the grid.
    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    ASSERT_TRUE(grid);
    // Pictures and tiles share one origin. If the layer stood elsewhere, a picture's grid position
    // would not fall on the tile grid.
    EXPECT_EQ(app->imageLayer()->x(), grid->xOffset());
    EXPECT_EQ(app->imageLayer()->y(), grid->yOffset());
}

TEST_F(PavitoPictures, PicturesGoTheWholeRoadAmongTiles)
{
    runTheRoad([this] { growTiles(); });
    // The sheet is for viewing and is written only when the environment variable names a folder;
    // without it the test runs the road alone.
    if (const char* folder = std::getenv("VELMORA_SHEETS")) {
        paint();
        savePng(std::string(folder) + "/pavito-pictures.png");
    }
}

TEST_F(PavitoPictures, APhotoDecodedOnTheRealWorkerShowsInTheWindow)
{
    decodeOnTheRealWorkerInAWindow();
}

TEST_F(PavitoPictures, APictureDragEndsWhereItWasWhenTheWindowLostTheRelease)
{
    // Hiding the window for half a second is the way the release gets lost here; the next test
    // loses it by a move that arrives with no button held.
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
    // The buttons are given as functions, so each is looked up when the scenario asks for it and
    // not when this list is built.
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

TEST_F(PavitoPictures, APictureShrunkAsFarAsItGoesAfterTheWindowWidenedKeepsItsLeastSize)
{
    shrinkToTheLeastAfterTheInsetGrew();
}

TEST_F(PavitoPictures, APressOnTheDrawerUnderASelectedPictureReachesTheDrawer)
{
    // Builds the cases anew for each window size. Each has a name, a function that finds the part,
    // the action on a spot, and a check that the action reached the part and not the picture.
    const auto tileCases = [this] {
        // Copied into two of the cases that are returned, so it captures nothing but this; a
        // reference to a local would be dangling by then.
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
    // A multiplier above 1 shows that the reopened list took a choice, beyond merely being drawn.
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
    // The load can be cut short at two stages, before a file is given and before it is decoded.
    // Starting again each time keeps the first round from leaving anything to the second.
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

/// The size and place of each picture as a save writes them, from the bottom of the stack up.
std::vector<std::string> savedPictures(const std::string& name)
{
    // A file that can't be read, parsed or mapped gives an empty list rather than a failure, so a
    // caller has to check the count itself.
    const auto text = XMLUtilMobile::documentsDir().resolvePath(name).readText();
    const std::optional<XML> read = text ? XML::parse(*text) : std::nullopt;
    const std::optional<Value> parsed = read ? XMLMapping::xml2obj(*read) : std::nullopt;
    std::vector<std::string> pictures;
    if (!parsed)
        return pictures;
    for (const Value& picture : parsed->record()["imageCatalog"].list()) {
        // The stream's default precision is six significant digits, so 1234.5678 is told as
        // 1234.57 and smaller differences do not show.
        std::ostringstream told;
        const Record record = picture.record();
        for (const char* key :
             {"x", "y", "drawWidth", "drawHeight", "gridX", "gridY", "gridDrawWidth", "gridDrawHeight"})
            told << key << " " << record[key].toNumber() << " ";
        pictures.push_back(told.str());
    }
    return pictures;
}

// A picture brought in after a size step of its own: undoing the picture and the step and redoing them gives back
// the picture to the pixel, on the screen and in the saved lesson.
TEST_F(PavitoPictures, UndoAndRedoAcrossASizeStepGiveThePictureBackToThePixel)
{
    addToolObject(0);
    key(KeyCode::EQUAL);
    advance(1s);
    // Confirms that the size step is the newest entry before the picture comes in. The undos below
    // rely on that order.
    ASSERT_THAT(entries().back(), testing::HasSubstr("objectZoomFactor"));
    HttpTestServer server;
    const Bytes png = PictureCodec::encodePng(*halves(120, 80, true));
    // The view borrows the bytes of png and does not copy them, so png is kept as a local for the
    // whole test.
    const std::string address =
        server.serve("/from-the-web.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    key(KeyCode::O, {.shift = true, .ctrl = true});
    advance(1500ms);
    const auto addressDialog = findShown<InputDialogBox1>();
    ASSERT_TRUE(addressDialog) << "no address dialog";
    addressDialog->setInputText(address);
    key(KeyCode::ENTER);
    advance(500ms);
    waitForAsyncWork();
    ASSERT_TRUE(arrived(0));
    saveAs("before the undos.xml");
    const std::vector<PictureLook> shown = looks();
    const std::vector<std::string> saved = savedPictures("before the undos.xml");
    // Two empty lists would compare equal at the end, so the save must be known to hold the one
    // picture.
    ASSERT_EQ(saved.size(), 1u);

    // The first undo takes the picture away and the second the size step; the redos bring back the
    // step and then the picture, so it returns to a grid of the size it was inserted on.
    for (const int step : {KeyCode::Z, KeyCode::Z, KeyCode::Y, KeyCode::Y}) {
        key(step, {.ctrl = true});
        advance(1s);
    }
    EXPECT_EQ(looks(), shown);
    saveAs("after the redos.xml");
    EXPECT_EQ(savedPictures("after the redos.xml"), saved);
}

TEST_F(PavitoPictures, APictureAtItsLeastSizeKeepsItWhenTheInsetGrowsUnderIt)
{
    keepTheLeastWhenTheInsetGrowsUnderIt();
}

} // namespace
} // namespace velmora
