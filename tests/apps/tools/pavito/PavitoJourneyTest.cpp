/*
 * Plays sessions of the tile tool on the test stage, from the opening dialog through dragging,
 * undo, resizing and reopened documents to the file dialogs. Each test begins with the app that
 * the fixture has launched; those that need another window or a start document launch it again.
 * Clicks, keys and drags are followed by an advance of the clock, because the checks read the
 * state after dialogs and the drawer have settled. Many tests compare the list of history
 * descriptions, which shows whether an action was recorded once, twice or not at all.
 */
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "tests/apps/tools/ControlsInView.h"

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/pavito/drawer/Pavito_ColourButtonArrayPanel1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/text/TextField1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/dialogs/TitleBar1.h"
#include "platform/files/File.h"
#include "platform/xml/XML.h"

#include <fstream>

namespace velmora {
namespace {

using testing::ElementsAre;

TEST_F(PavitoTest, StartsWithTheOpeningDialogAndNoShortcuts)
{
    EXPECT_TRUE(isShown(app->pavitoOpeningDialog()));
    EXPECT_FALSE(app->keyboardShortcutsEnabled());
    EXPECT_FALSE(app->selectionPanel()->isOpen());
    EXPECT_FALSE(app->buildingForFirstTime());
    savePng(::testing::TempDir() + "/pavito-opening.png");
}

/// The opening dialog's frame and title bar, in stage coordinates.
struct OpeningFrame {
    Rectangle frame;
    Rectangle title;
};

// The dialog has to be on the stage when this is called, since the stage it reports is the
// coordinate space of both rectangles.
OpeningFrame openingFrame(const Ref<Pavito_OpeningDialog>& dialog)
{
    const Ref<Stage> stage = dialog->stage();
    return {dialog->backgroundRectangle()->getBounds(stage), dialog->titleBar()->getBounds(stage)};
}

void expectCoversTheStage(const Ref<Pavito_OpeningDialog>& dialog, const std::string& when)
{
    SCOPED_TRACE(when);
    const OpeningFrame seen = openingFrame(dialog);
    const Ref<Stage> stage = dialog->stage();
    EXPECT_NEAR(seen.frame.x, 0, 1);
    EXPECT_NEAR(seen.frame.y, 0, 1);
    EXPECT_NEAR(seen.frame.width, stage->stageWidth(), 1);
    EXPECT_NEAR(seen.frame.height, stage->stageHeight(), 1);
    // A frame that fills the stage says nothing about where the title ended up, so the title is
    // checked by itself: it may not start above the top edge and must have some height.
    EXPECT_GE(seen.title.y, 0);
    EXPECT_GT(seen.title.height, 0);
}

TEST_F(PavitoTest, TheOpeningDialogCoversTheWholeStageWithItsTitleInSight)
{
    expectCoversTheStage(app->pavitoOpeningDialog(), "at the start");
    resize(900, 640);
    advance(3s);
    expectCoversTheStage(app->pavitoOpeningDialog(), "after a resize");
    choose(2);
    // Calls the confirmed reset directly, with no question to answer first. The dialog that comes
    // back has to fit the 900 by 640 stage set above, not the size at the launch.
    app->halvexButtonBarPanel()->resetConfirmed();
    advance(1500ms);
    ASSERT_TRUE(isShown(app->pavitoOpeningDialog()));
    expectCoversTheStage(app->pavitoOpeningDialog(), "after a reset");
}

TEST_F(PavitoTest, AChoiceOpensTheDrawerAndLeavesOneInitialState)
{
    // The 2 key stands for the second choice, the one that choose(1) would click, and gives the
    // "Many" palette checked below.
    key(KeyCode::NUMBER_2);
    advance(1500ms);
    EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(app->selectionPanel()->isOpen());
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
    // ElementsAre matches the whole list, so a second initial state or any other entry recorded
    // while the drawer opens fails here.
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));

    const Ref<Pavito_Settings> settings = app->tileSettings();
    EXPECT_EQ(settings->colourPaletteType(), "Many");
    EXPECT_DOUBLE_EQ(settings->tileEllipsePercent(), 0.66);
    EXPECT_DOUBLE_EQ(settings->objectOutlineThickness(), 1);
    EXPECT_EQ(cloner(0)->elementColour(), 0x0000FFu);
    EXPECT_DOUBLE_EQ(cloner(0)->rectEllipsePercent(), 0.66);
    EXPECT_EQ(settings->defaultSettings()["colourPaletteType"].toText(), "Many");
}

TEST_F(PavitoTest, EscapeClosesTheDialogAndRecordsTheStartOnceTheDrawerIsOpen)
{
    key(KeyCode::ESCAPE);
    advance(1500ms);
    EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(app->selectionPanel()->isOpen());
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));
    // Leaving the dialog without a choice still yields a usable palette, "Few".
    EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Few");
}

TEST_F(PavitoTest, AWindowTallerThanWideGetsThroughTheStartUp)
{
    // SetUp has already launched the app in the default window; this restarts the stage and
    // launches it again in the tall one.
    startPavito({.width = 700, .height = 1000});
    choose(0);
    EXPECT_TRUE(app->selectionPanel()->isOpen());
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));
    dragOut(0, 2, 2);
    EXPECT_EQ(tiles().size(), 1u);
}

TEST_F(PavitoTest, AWindowSnappedToHalfTheDesktopHoldsTheWholeLayoutAndTheTilesAndTurnsBack)
{
    startPavito({.width = 1920, .height = 1080});
    choose(0);
    const Ref<Pavito_Grid> wide = app->tileWorkspace()->ctGrid();
    // Columns count from 0, so a grid with a maxGridX of 20 ends at column 19. Tiles in the last
    // column and the last row are the ones a narrower grid would leave outside.
    const int lastColumn = toInt(wide->maxGridX()) - 1;
    dragOut(0, 2, 2);
    dragOut(1, lastColumn, 3);
    dragOut(2, lastColumn, toInt(wide->maxGridY()) - 1);
    const std::vector<Rectangle> landscape = fixedPanelBoxes(*app);

    resize(960, 1040);
    advance(2s);
    // Read again after the resize, so that the limits below come from the grid now in use and not
    // from the wide one.
    const Ref<Pavito_Grid> grid = app->tileWorkspace()->ctGrid();
    std::vector<Ref<DisplayObject>> laidOut{grid, app->selectionPanel()->toggle()};
    for (const Ref<Pavito_Tile>& tile : tiles()) {
        laidOut.push_back(tile);
        // A tile at gridX reaches to gridX + 1. On a grid of 10 columns a tile at 9 passes, as 9 +
        // 1 is 10, and one at 10 fails.
        EXPECT_LE(tile->gridX() + 1, grid->maxGridX()) << "a tile lies beyond the grid's right edge";
        EXPECT_LE(tile->gridY() + 1, grid->maxGridY()) << "a tile lies below the grid";
    }
    expectLaidOutInsideWindow(*this, *app, laidOut, "snapped to half the desktop");
    EXPECT_EQ(tiles().size(), 3u);
    EXPECT_EQ(app->workspace()->getBounds(stage()).bottom(), 1040 - app->margin())
        << "the workspace reaches down to the window's bottom margin";

    resize(1920, 1080);
    advance(2s);
    EXPECT_EQ(fixedPanelBoxes(*app), landscape) << "the panels go back where they stood";
    expectLaidOutInsideWindow(*this, *app, {app->tileWorkspace()->ctGrid()}, "turned back");
}

TEST_F(PavitoTest, TheStartDocumentOpensOverTheOpeningDialogOnceAndLaterResizesLeaveTheWorkAlone)
{
    choose(0);
    dragOut(0, 3, 2);
    dragOut(2, 5, 4);
    const std::string path = ::testing::TempDir() + "/pavito-start-document.xml";
    std::ofstream(path) << app->appHistory()->buildDocument().toXMLString();

    // The file written by the first session becomes the start parameter of a second one.
    restart({.startParameters = {{"openFilePath", path}}});
    app = make<Pavito>();
    // The workspace is tested first because tiles() dereferences it, and it may still be null
    // early in the start-up.
    ASSERT_TRUE(advanceUntil([this] { return app->workspace() && tiles().size() == 2; }, 20s))
        << "the document opens at the start";
    advance(3s);
    EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(app->keyboardShortcutsEnabled());
    EXPECT_FALSE(app->buildingForFirstTime());

    // The third tile makes the lesson differ from the file: if a resize opened the start document
    // again, the count would fall back from 3 to 2 and the history would change.
    dragOut(1, 8, 2);
    const std::vector<std::string> history = descriptions();
    ASSERT_EQ(tiles().size(), 3u);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1100, 700}, {1280, 800}}) {
        resize(width, height);
        advance(4s);
    }
    EXPECT_EQ(descriptions(), history) << "the lesson is not replaced by the start document again";
    EXPECT_EQ(tiles().size(), 3u);
}

TEST_F(PavitoTest, ADocumentHandedOverDuringTheStartUpOpensOnceTheFirstScreenIsReady)
{
    choose(0);
    dragOut(0, 3, 2);
    const std::string former = ::testing::TempDir() + "/pavito-handed-over-first.xml";
    std::ofstream(former) << app->appHistory()->buildDocument().toXMLString();
    // The second tile tells the documents apart: former holds one tile and latter two, so a count
    // of two later means that latter is open.
    dragOut(2, 5, 4);
    const std::string latter = ::testing::TempDir() + "/pavito-handed-over-last.xml";
    std::ofstream(latter) << app->appHistory()->buildDocument().toXMLString();
    // The history at the moment latter was written. Opening it has to bring back this same list
    // with nothing added.
    const std::vector<std::string> saved = descriptions();

    // When the first hands each over: at the launch, while the splash shows, and just before the opening dialog.
    for (const auto& [first, second] :
         std::vector<std::pair<Milliseconds, Milliseconds>>{{0ms, 0ms}, {0ms, 600ms}, {1200ms, 2300ms}}) {
        restart();
        app = make<Pavito>();
        advance(first);
        invoke({former});
        // Both times count from the launch, so only the difference is left to wait: for 1200 ms
        // and 2300 ms that is 1100 ms. The first case hands over both documents with no time
        // between them.
        advance(second - first);
        // Guards the case itself: the second hand-over has to fall within the start-up, or the
        // wait for the first screen would not be tried at all.
        ASSERT_TRUE(app->buildingForFirstTime()) << second.count();
        invoke({latter});
        ASSERT_TRUE(advanceUntil([this] { return app->workspace() && tiles().size() == 2; }, 20s)) << second.count();
        // Gives a document still waiting its turn the time to open, which would show up in the
        // history or the tile count.
        advance(10s);
        EXPECT_EQ(descriptions(), saved) << "the latter opens, once: " << second.count();
        EXPECT_EQ(tiles().size(), 2u);
        EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
        EXPECT_FALSE(isShown(app->statusArea()));
        EXPECT_TRUE(app->allowInteraction());
        EXPECT_TRUE(app->keyboardShortcutsEnabled());
    }
}

TEST_F(PavitoTest, TilesDraggedOutLandOnTheirCellsAndUndoAndRedoTakeThemAway)
{
    choose(0);
    dragOut(0, 3, 2);
    dragOut(2, 5, 4);
    ASSERT_EQ(tiles().size(), 2u);
    // tiles() follows the child order of the object layer, so index 0 is the tile dragged out
    // first and index 1 the second.
    EXPECT_EQ(tiles()[0]->elementColour(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(tiles()[0]->gridX(), 3);
    EXPECT_DOUBLE_EQ(tiles()[0]->gridY(), 2);
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE, "addNew", "addNew"));
    // The last tile is selected, and its highlight stands on the workspace's top layer around it.
    const Ref<Pavito_Tile> last = tiles()[1];
    EXPECT_TRUE(last->multiSelected());
    ASSERT_TRUE(last->myHighlight());
    EXPECT_EQ(last->myHighlight()->parent(), app->workspace()->topMostLayer());
    EXPECT_TRUE(isShown(last->myHighlight()));
    savePng(::testing::TempDir() + "/pavito-two-tiles.png");

    // Each drag is one history entry, so the count goes from 2 to 1 to 0 over two undos, and two
    // redos bring both tiles back.
    undo();
    EXPECT_EQ(tiles().size(), 1u);
    undo();
    EXPECT_TRUE(tiles().empty());
    redo();
    redo();
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_DOUBLE_EQ(tiles()[1]->gridX(), 5);
    EXPECT_DOUBLE_EQ(tiles()[1]->gridY(), 4);
}

TEST_F(PavitoTest, AHundredTilesComeOutAsABlockOfTenByTen)
{
    choose(0);
    app->toolSettings()->setMultiplier(100);
    dragOut(1, 2, 2);
    const std::vector<Ref<Pavito_Tile>> placed = tiles();
    ASSERT_EQ(placed.size(), 100u);
    // Starting from the infinities lets the first tile set all four limits.
    double minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
    for (const Ref<Pavito_Tile>& tile : placed) {
        minX = min(minX, tile->gridX());
        maxX = max(maxX, tile->gridX());
        minY = min(minY, tile->gridY());
        maxY = max(maxY, tile->gridY());
        EXPECT_EQ(tile->elementColour(), 0x00FF00u);
    }
    // The span lies between positions, not outer edges: ten columns from, say, 2 to 11 give 11 - 2
    // = 9.
    EXPECT_DOUBLE_EQ(maxX - minX, 9);
    EXPECT_DOUBLE_EQ(maxY - minY, 9);
    EXPECT_EQ(app->multiSelector()->multiSelectObjectsArray()->size(), 100u);
    for (const Ref<Pavito_Tile>& tile : placed)
        EXPECT_DOUBLE_EQ(tile->alpha(), app->toolSettings()->objectAlpha());
    EXPECT_EQ(descriptions().back(), "addNew");
}

TEST_F(PavitoTest, APressOnAClonerWithoutADragOffersItsColoursAndAddsNothing)
{
    choose(1);
    // Counted before and after the press, so that an element created for a drag that never came is
    // noticed even if it is not in the workspace.
    const std::size_t elements = App_Element::elementsArray().size();
    click(cloner(2));
    advance(200ms);
    EXPECT_TRUE(tiles().empty());
    EXPECT_EQ(App_Element::elementsArray().size(), elements);
    const auto& panel = app->tileSelectionPanel()->colourButtonArrayPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(isShown(panel));

    // The last place of the "Many" set is white; the cloner takes it and undo gives the red back.
    click(panel->table().at(6).at(5));
    advance(200ms);
    EXPECT_FALSE(isShown(panel));
    EXPECT_EQ(cloner(2)->elementColour(), 0xFFFFFFu);
    EXPECT_EQ(descriptions().back(), "changeClonerColour");
    undo();
    EXPECT_EQ(cloner(2)->elementColour(), 0xFF0000u);
}

TEST_F(PavitoTest, TheLanguageButtonOfTheOpeningDialogSwitchesEverythingToFrench)
{
    const Ref<Pavito_OpeningDialog>& dialog = app->pavitoOpeningDialog();
    click(dialog->languageButton());
    advance(200ms);
    EXPECT_EQ(app->localizationIndex(), FRENCH);
    // The open dialog is relabelled in place, without being shown again. The expected instructions
    // have a no-break space before the colon, as French typography asks.
    EXPECT_EQ(dialog->choiceButtons()[1]->labelText(), "Beaucoup");
    EXPECT_EQ(dialog->instructions()->text(), "Choisir les couleurs et la forme initiale\u00A0:");
    savePng(::testing::TempDir() + "/pavito-opening-fr.png");
    choose(1);
    dragOut(0, 2, 2);
    click(app->sizingPanel()->paletteButton());
    advance(300ms);
    savePng(::testing::TempDir() + "/pavito-fr.png");
}

TEST_F(PavitoTest, TheFileDialogsListNamesWithoutRegardToTheCaseOfAnyLetter)
{
    choose(0);
    const File documents = XMLUtilMobile::documentsDir();
    ASSERT_TRUE(documents.createDirectory());
    // In the order of their names with every letter in one case; were only A to Z folded, the accented capitals
    // would come before every small accented letter.
    const std::vector<std::string> names{"ambre.pavito", "Ours.pavito",  "école.pavito",
                                         "Élan.pavito",  "émail.pavito", "Ôde.pavito"};
    // Written out of order, so that a list in the order of creation would not pass by chance.
    for (const std::string& name : {names[3], names[5], names[0], names[4], names[2], names[1]})
        ASSERT_TRUE(documents.resolvePath(name).writeText("<Pavito/>"));

    for (const int command : {KeyCode::S, KeyCode::O, KeyCode::I}) {
        SCOPED_TRACE(command);
        key(command, {.ctrl = true});
        advance(500ms);
        // A command may raise a warning before its file dialog; pressing the first button moves
        // on, and without a warning nothing is pressed.
        if (const auto warning = findShown<App_WarningDialog>())
            click(warning->buttonArray().at(0));
        advance(500ms);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        ASSERT_TRUE(dialog);
        std::vector<double> tops;
        for (const std::string& name : names) {
            const Ref<DisplayObject> line = findNamed(name, dialog);
            ASSERT_TRUE(line) << name;
            tops.push_back(line->y());
        }
        // Reading the names in their expected order, each line has to stand no higher than the one
        // before it.
        EXPECT_TRUE(std::ranges::is_sorted(tops)) << testing::PrintToString(tops);
        key(KeyCode::ESCAPE);
        advance(500ms);
        // The next command looks for any shown file dialog, so this one must be gone or it would
        // be found again.
        ASSERT_FALSE(isShown(dialog));
    }
}

} // namespace
} // namespace velmora
