/*
 * Drives the tile app from the outside, through keys, pointer and dialogs, and checks the outcome
 * on the workspace, in the history and in the saved document. A test typically chooses a colour
 * set, places tiles by dragOut or a Ctrl+digit shortcut, acts on them, then compares tiles(), the
 * newest history description and what undo brings back. An advance after an input gives the app
 * time to respond before the next read. Tests that need a restarted app call startPavito and carry
 * the document across as a plain string.
 */
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "annotation/ui/pickers/kyColourPicker2.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ButtonFiring1.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/panels/Halvex_SizingPanel.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/pavito/dialogs/Pavito_ColourButtonArraySkinny1.h"
#include "apps/tools/pavito/dialogs/Pavito_CountDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_SelectedColourSettingDialogTabbed.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsDisplayFolder.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsTabbedDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"
#include "apps/tools/pavito/history/Pavito_History.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelect.h"
#include "core/display/icons/TabFolderIcon1.h"
#include "core/text/TextField1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/ui/dialogs/TabContainer1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/KeyCode.h"
#include "platform/xml/XML.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Adds to the fixture the few helpers these tests share. tiles(), descriptions(), undo() and the
// pointer and key calls used below are not defined here but inherited from PavitoTest.
class PavitoActionsTest : public PavitoTest {
protected:
    Ref<Pavito_MultiSelect> selection() const { return as<Pavito_MultiSelect>(app->multiSelector()); }
    // Counts through the selector's own array, so it gives what the app holds as selected and not
    // what is drawn as selected; the marquee test checks the flag on the tiles as well.
    std::size_t selectedCount() const { return app->multiSelector()->multiSelectObjectsArray()->size(); }

    /// Saves the document and opens it again, waiting for the load to end.
    void reopen() { openDocument(app->appHistory()->buildDocument().toXMLString()); }
};

// Digit keys count from 1 while choose and dragOut count from 0, so Ctrl+3 here adds tiles of the
// cloner that dragOut would call 2. The multiplier of 10 must give ten tiles but a single history
// entry, which is why one undo has to empty the workspace.
TEST_F(PavitoActionsTest, CtrlAndADigitAddTheMultiplierOfThatClonerAtTheTopLeftAsOneEntry)
{
    choose(0);
    app->toolSettings()->setMultiplier(10);
    key(KeyCode::NUMBER_3, {.ctrl = true});
    advance(200ms);
    const std::vector<Ref<Pavito_Tile>> placed = tiles();
    // Stops the test on a wrong count, since the loop below would pass without checking anything
    // if no tile had been placed.
    ASSERT_EQ(placed.size(), 10u);
    for (const Ref<Pavito_Tile>& tile : placed) {
        EXPECT_EQ(tile->elementColour(), 0x0000FFu);
        EXPECT_DOUBLE_EQ(tile->gridY(), 0);
    }
    EXPECT_EQ(selectedCount(), 10u);
    EXPECT_EQ(descriptions().back(), "keyboardAddNew");
    undo();
    EXPECT_TRUE(tiles().empty());
}

// The five tiles stay selected after being added, so the shortcuts that follow act on all of them:
// Shift+Ctrl+digit recolours and Ctrl+Alt+digit reshapes. Each real change makes one entry, and
// undo takes them back in reverse order, the shape first and then the colour.
TEST_F(PavitoActionsTest, RecolouringAndReshapingTheSelectionRecordOnlyWhatChangedAndUndoBack)
{
    choose(0);
    app->toolSettings()->setMultiplier(5);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(200ms);
    key(KeyCode::NUMBER_3, {.shift = true, .ctrl = true});
    advance(200ms);
    EXPECT_EQ(descriptions().back(), "changeSelectedColour");
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_EQ(tile->elementColour(), 0x0000FFu);
    // The same recolour is sent a second time while the tiles already have that colour. The entry
    // count must stay as it is, otherwise an undo would appear to do nothing.
    const std::size_t entries = descriptions().size();
    key(KeyCode::NUMBER_3, {.shift = true, .ctrl = true});
    advance(200ms);
    EXPECT_EQ(descriptions().size(), entries);

    key(KeyCode::NUMBER_3, {.ctrl = true, .alt = true});
    advance(200ms);
    EXPECT_EQ(descriptions().back(), "changeSelectedShape");
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 0.66);

    // The tiles are fetched again after each undo instead of being kept from before. The first
    // undo takes the shape from 0.66 back to 0 and leaves the colour, and the second takes the
    // colour from 0x0000FF back to 0xFF0000.
    undo();
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 0);
    undo();
    EXPECT_EQ(tiles().front()->elementColour(), 0xFF0000u);
}

// Tiles 0 and 2 share a colour and tile 1 has another. Starting from tile 0 alone, Ctrl+E must
// therefore reach a selection of 2: a result of 3 would mean that colour was ignored, and 1 that
// nothing was extended.
TEST_F(PavitoActionsTest, CtrlEExtendsTheSelectionToEveryTileOfItsColours)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(1, 2, 1);
    dragOut(0, 3, 1);
    // Clearing the selection first makes the count of 1 after the click depend on the click alone,
    // whatever the drags left selected.
    app->deselectAll(true);
    click(tiles()[0]);
    advance(100ms);
    EXPECT_EQ(selectedCount(), 1u);
    key(KeyCode::E, {.ctrl = true});
    advance(100ms);
    EXPECT_EQ(selectedCount(), 2u);
    EXPECT_EQ(descriptions().back(), "extendSelection");
}

// A shape picked in the settings changes both the setting and the tiles already placed, and one
// entry has to carry both. After a single undo the two tiles and tileEllipsePercent must be back
// at 0 together.
TEST_F(PavitoActionsTest, ReshapingPlacedTilesFromTheSettingsIsUndoneWithThem)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(1, 2, 2);
    click(app->halvexButtonBarPanel()->settingsButton());
    advance(300ms);
    const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    ASSERT_TRUE(dialog);
    savePng(::testing::TempDir() + "/pavito-settings.png");
    // The shape buttons stand in the first row of the table, and the CIRCLE constant serves as the
    // column index. Picking it sets the percentage to 1, the round end of the range that starts at
    // 0.
    const auto& cells = dialog->shapePicker()->table().at(0);
    click(cells.at(Pavito_ShapeButtonArray1::CIRCLE));
    advance(300ms);
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 1);
    EXPECT_EQ(descriptions().back(), "setting change tileEllipsePercent to 1");
    // The array is asserted to exist before it is dereferenced. Its size of 2 shows that the entry
    // names both placed tiles, which undo needs in order to restore them.
    ASSERT_TRUE(app->appHistory()->historyArray().back()->objectsAlteredArray);
    EXPECT_EQ(app->appHistory()->historyArray().back()->objectsAlteredArray->size(), 2u);

    click(dialog->closeButton());
    undo();
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 0);
    EXPECT_DOUBLE_EQ(app->tileSettings()->tileEllipsePercent(), 0);
}

// The shortcut reshapes only the selected tile and leaves the setting alone, so tile and setting
// disagree: 1 against 0. Turning the check box on again pushes the setting's shape onto the tile,
// and that change needs its own entry so that undo can return the tile to 1.
TEST_F(PavitoActionsTest, CheckingApplyToWorkspaceRecordsTheTilesItReshapes)
{
    choose(0);
    dragOut(0, 1, 1);
    key(KeyCode::NUMBER_2, {.ctrl = true, .alt = true});
    advance(200ms);
    ASSERT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 1);
    click(app->halvexButtonBarPanel()->settingsButton());
    advance(300ms);
    const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    // The box starts out checked, so the first click clears it and only the second one, from
    // unchecked to checked, applies the shape to the workspace.
    click(dialog->applyWorkspaceCheckBox());
    advance(100ms);
    EXPECT_FALSE(app->tileSettings()->applyShapeChangesToWorkspace());
    click(dialog->applyWorkspaceCheckBox());
    advance(100ms);
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 0);
    EXPECT_EQ(descriptions().back(), "changeWorkspaceShapes");
    click(dialog->closeButton());
    undo();
    EXPECT_DOUBLE_EQ(tiles().front()->rectEllipsePercent(), 1);
}

// Three tiles of colour 0 and one of colour 2 give two rows with counts 3 and 1. The larger count
// has to come first.
TEST_F(PavitoActionsTest, TheCountListsTheColoursLargestFirst)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(0, 2, 1);
    dragOut(0, 3, 1);
    dragOut(2, 4, 1);
    click(app->totalTallyButtonPanel()->totalTallyButton());
    advance(200ms);
    const auto dialog = as<Pavito_CountDialog>(app->totalTallyButtonPanel()->countDialog());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(isShown(dialog));
    // Calls the static tally directly on the object layer, so order and counts are checked as
    // data, independent of how the dialog lays out its rows. The size is asserted before the rows
    // are indexed.
    const auto rows = Pavito_CountDialog::tallyTiles(app->workspace()->objectLayer());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].colour, 0xFF0000u);
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_EQ(rows[1].count, 1);
    savePng(::testing::TempDir() + "/pavito-count.png");
}

// Saves with the third colour set and reads the result twice: first as text, for the setting and
// the file name, then by reopening it. The history travels inside the document, so an undo after
// the reopen still removes the last tile placed, going from 2 to 1.
TEST_F(PavitoActionsTest, ADocumentKeepsTheColourSetTheTilesAndTheirHistory)
{
    choose(2);
    dragOut(0, 2, 3);
    dragOut(3, 4, 5);
    const XML document = app->appHistory()->buildDocument();
    const std::string text = document.toXMLString();
    const std::size_t setting = text.find("<colourPaletteType>");
    ASSERT_NE(setting, std::string::npos);
    // The window of 40 characters covers the 19 of the tag and the 21 that follow it. Finding the
    // set's name there ties it to this setting, where a search of the whole text could match it
    // elsewhere.
    EXPECT_NE(text.substr(setting, 40).find("Bead"), std::string::npos);
    const std::string name = app->appHistory()->getSaveString();
    EXPECT_EQ(name.substr(0, 3), "PV_");
    EXPECT_EQ(name.substr(name.size() - 7), ".pavito");

    reopen();
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Bead");
    // dragOut takes the cloner, then the column, then the row, so the tile from dragOut(3, 4, 5)
    // must come back at column 4 and row 5.
    EXPECT_DOUBLE_EQ(tiles()[1]->gridX(), 4);
    EXPECT_DOUBLE_EQ(tiles()[1]->gridY(), 5);
    EXPECT_EQ(tiles()[1]->elementColour(), 0xFFAACCu);
    EXPECT_DOUBLE_EQ(tiles()[1]->rectEllipsePercent(), 1);
    undo();
    EXPECT_EQ(tiles().size(), 1u);
}

// Between the save and the open the window goes narrower and back: once taller, which leaves the tiles their size, and
// once lower, which cuts them to a smaller size that stays when the window widens again.
TEST_F(PavitoActionsTest, ADocumentOpensAtTheZoomItWasSavedAtWhateverTheWindowWentThrough)
{
    // Each pass restarts the app, so the second window size does not inherit a zoom or a history
    // from the first.
    for (const auto& [width, height] : {std::pair{1000, 975}, std::pair{1000, 490}}) {
        SCOPED_TRACE(testing::Message() << "narrowed to " << width << " x " << height);
        startPavito();
        choose(0);
        dragOut(0, 2, 3);
        // The size step is taken between the two tiles on purpose. It leaves the history with
        // entries at two different zooms, which the undo and redo walks below depend on.
        click(app->sizingPanel()->increaseButton());
        advance(1s);
        dragOut(1, 4, 5);
        const Ref<Pavito_Settings> settings = app->tileSettings();
        const double saved = settings->objectZoomFactor();
        // The text is taken before the window changes size, so whatever the resizes do to the zoom
        // of the running app cannot reach the saved document.
        const std::string text = app->appHistory()->buildDocument().toXMLString();
        resize(width, height);
        advance(3s);
        resize(1280, 800);
        advance(3s);

        openDocument(text);
        // EXPECT_EQ compares the doubles exactly. The zoom goes through text on its way into the
        // document and back, and it has to survive that without any rounding.
        EXPECT_EQ(settings->objectZoomFactor(), saved);
        EXPECT_EQ(app->tileWorkspace()->ctGrid()->cellWidth(), settings->elementSize());
        savePng(::testing::TempDir() + "/pavito-reopened-after-" + std::to_string(height) + ".png");
        // Builds the document once more from the reopened app, so that opening and saving again
        // without an edit keeps the same zoom in the load settings.
        const Record written = XMLMapping::xml2obj(app->appHistory()->buildDocument())->record();
        EXPECT_EQ(written["workspaceLoadSettings"]["objectZoomFactor"].toNumber(), saved);

        // Every entry shows the size it holds, the size step before the tiles included.
        const Ref<App_History> history = app->appHistory();
        // Compares the live zoom with the one stored in the entry the history now stands on, and
        // names the direction and the entry if they differ. It is called after each single step,
        // so a failure points at the step that caused it.
        const auto shownAsRecorded = [&](const char* way) {
            EXPECT_EQ(settings->objectZoomFactor(), history->currentEntry()->settings["objectZoomFactor"].toNumber())
                << way << " to " << history->currentEntry()->description;
        };
        shownAsRecorded("opened");
        while (history->undoEnabled()) {
            undo();
            shownAsRecorded("undone");
        }
        // At the oldest entry the zoom must differ from the saved one. This proves that the walk
        // passed the size step; otherwise the checks above would have compared the same number
        // each time.
        EXPECT_NE(settings->objectZoomFactor(), saved);
        while (history->redoEnabled()) {
            redo();
            shownAsRecorded("redone");
        }
        EXPECT_EQ(settings->objectZoomFactor(), saved);
    }
}

// Tiles placed at the far columns of the starting window have no such columns in a window of 800
// by 600. The size check has to ask before loading, and the load must then bring the tiles inside
// the smaller grid and record the zoom it ended up with.
TEST_F(PavitoActionsTest, ADocumentTooLargeForTheWindowAsksFirstAndLoadFitsTheTilesAtTheZoomItShows)
{
    choose(0);
    // Columns count from 0, so the last usable one is one less than maxGridX: with 20 columns it
    // would be 19. The same rule is behind the strict less-than checks at the end.
    const int lastColumn = toInt(app->tileWorkspace()->ctGrid()->maxGridX()) - 1;
    dragOut(0, lastColumn, 2);
    dragOut(1, lastColumn - 1, 12);
    const std::string text = app->appHistory()->buildDocument().toXMLString();

    startPavito({.width = 800, .height = 600});
    choose(0);
    const std::optional<XML> read = XML::parse(text);
    ASSERT_TRUE(read);
    // Calls the size check itself instead of openDocument, because the test has to answer the
    // dialog before the load can go on.
    app->appHistory()->checkWindowSize(*read);
    advance(1s);
    ASSERT_TRUE(findShown<SizeOnLoadDialogBox1>()) << "no size dialog";
    key(KeyCode::NUMBER_1);
    // Waits for both signs of the end of the load, the status area hidden and no load in progress,
    // and gives up after 20 seconds. Reading the tiles earlier could catch them half loaded.
    ASSERT_TRUE(advanceUntil([&] { return !app->statusArea()->visible() && !app->loadInProgress(); }, 20s));
    advance(2s);

    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    ASSERT_EQ(tiles().size(), 2u);
    for (const Ref<Pavito_Tile>& tile : tiles()) {
        EXPECT_LT(tile->gridX(), grid->maxGridX());
        EXPECT_LT(tile->gridY(), grid->maxGridY());
    }
    // Live setting, current history entry and newly written document must all hold the same zoom.
    // If one of them kept the value from the larger window, a later undo or reopen would bring
    // back tiles that do not fit.
    const double shown = app->tileSettings()->objectZoomFactor();
    EXPECT_EQ(app->appHistory()->currentEntry()->settings["objectZoomFactor"].toNumber(), shown);
    const Record written = XMLMapping::xml2obj(app->appHistory()->buildDocument())->record();
    EXPECT_EQ(written["workspaceLoadSettings"]["objectZoomFactor"].toNumber(), shown);
}

// After a reset the app has to be as good as newly started: the opening dialog shows, a set can be
// chosen again, and the history holds nothing but its initial entry, so no undo can bring back the
// tile from before.
TEST_F(PavitoActionsTest, AConfirmedResetEmptiesTheWorkspaceAndShowsTheOpeningDialogAgain)
{
    choose(1);
    dragOut(0, 1, 1);
    // Starts at the point where the reset is already confirmed, so no question has to be answered
    // on the way.
    app->halvexButtonBarPanel()->resetConfirmed();
    advance(1500ms);
    EXPECT_TRUE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(app->selectionPanel()->isOpen());
    // Key 3 answers the opening dialog. It picks the Bead set, which choose(2) picks in the
    // document test, and differs from the set used before the reset.
    key(KeyCode::NUMBER_3);
    advance(300ms);
    EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(tiles().empty());
    EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Bead");
    EXPECT_THAT(descriptions(), ElementsAre(App_History::INITIAL_STATE));
}

// Two tiles near the right edge are left outside when the window shrinks to 640 by 520. Both must
// end up at a column and row that the smaller grid has.
TEST_F(PavitoActionsTest, ShrinkingTheWindowFoldsTheTilesBackOntoTheGrid)
{
    choose(0);
    const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
    const int lastColumn = toInt(grid->maxGridX()) - 1;
    dragOut(0, lastColumn, 2);
    dragOut(1, lastColumn - 1, 3);
    resize(640, 520);
    advance(3s);
    // The grid is asked for again after the resize, while lastColumn keeps the old width as a
    // plain number. The assertion that follows makes sure the grid really lost columns, since
    // otherwise the tiles would fit without being folded at all.
    const Ref<Pavito_Grid>& smaller = app->tileWorkspace()->ctGrid();
    ASSERT_LT(smaller->maxGridX(), lastColumn + 1);
    for (const Ref<Pavito_Tile>& tile : tiles()) {
        EXPECT_LT(tile->gridX(), smaller->maxGridX());
        EXPECT_LT(tile->gridY(), smaller->maxGridY());
    }
    savePng(::testing::TempDir() + "/pavito-folded.png");
}

// Shift+0 sets the multiplier to 100, so the two adds make 100 and then 200 tiles, with a move
// between them. Undo and redo must treat the size steps forced by the window as passing places and
// not as stops.
TEST_F(PavitoActionsTest, ARedoOverSizeStepsTheWindowHoldsComesBackToWhereTheUndoBegan)
{
    choose(0);
    key(KeyCode::NUMBER_0, {.shift = true});
    advance(300ms);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(300ms);
    // The move puts an entry of another kind between the two adds. Landing on it after one undo
    // shows that exactly one add was taken back.
    drag(tiles().front(), cell(12, 8), {}, 8);
    advance(300ms);
    key(KeyCode::NUMBER_2, {.ctrl = true});
    advance(300ms);
    // Two hundred tiles fit the smaller window only after several size steps, which its size then holds.
    resize(800, 600);
    advance(3s);
    const std::vector<std::string> entries = descriptions();
    // Seven entries mean at least two size steps after the five entries at index 0 to 4. The
    // assertions here fix the layout of the history, because the undo and redo checks mean nothing
    // if the steps are missing or stand elsewhere.
    ASSERT_GE(entries.size(), 7u);
    ASSERT_THAT(std::vector(entries.begin() + 2, entries.begin() + 5),
                ElementsAre("keyboardAddNew", "move", "keyboardAddNew"));
    for (std::size_t index = 5; index < entries.size(); ++index)
        ASSERT_THAT(entries[index], testing::StartsWith("setting change objectZoomFactor to ")) << index;
    const Ref<App_History> history = app->appHistory();
    const auto current = [&] { return history->currentEntry()->description; };

    // One Ctrl+Z starts at the last size step, goes past all of them and takes back the second
    // add, leaving 100 tiles and the move as the current entry.
    key(KeyCode::Z, {.ctrl = true});
    advance(2s);
    EXPECT_EQ(current(), "move") << "the size steps change nothing, and neither does the tiles' own size";
    EXPECT_EQ(tiles().size(), 100u);

    // One Ctrl+Y has to reach the very last index. Stopping at the add would bring back the 200
    // tiles but leave redo enabled for size steps that change nothing.
    key(KeyCode::Y, {.ctrl = true});
    advance(2s);
    EXPECT_EQ(history->currentHistoryIndex(), static_cast<int>(entries.size()) - 1)
        << "the redo brings back the added tiles and passes the size steps, to where the undo began";
    EXPECT_FALSE(history->redoEnabled());
    EXPECT_EQ(tiles().size(), 200u);
    EXPECT_FALSE(isShown(app->statusArea()));
}

// Tiles 0, 1 and 2 lie on the same cell and tile 3 stands apart. A plain marquee takes the top
// tile of the stack, which is the one placed last, plus the single tile, giving 2; with Alt it
// takes all 4.
TEST_F(PavitoActionsTest, AMarqueeOverAStackKeepsItsTopTileAndAltKeepsThemAll)
{
    choose(0);
    dragOut(0, 4, 4);
    dragOut(1, 4, 4);
    dragOut(2, 4, 4);
    dragOut(3, 7, 4);
    ASSERT_EQ(tiles().size(), 4u);
    // The marquee runs from cell (3, 3) to cell (8, 5), so it surrounds both (4, 4) and (7, 4).
    // The corners are kept so that both drags cover the same area and differ only in the Alt key.
    const Point from = cell(3, 3);
    const Point to = cell(8, 5);
    app->deselectAll(true);
    drag(from, to, {}, 6);
    advance(200ms);
    EXPECT_EQ(selectedCount(), 2u);
    EXPECT_TRUE(tiles()[2]->multiSelected());
    EXPECT_FALSE(tiles()[0]->multiSelected());
    EXPECT_EQ(descriptions().back(), "marqueeSelect");

    app->deselectAll(true);
    drag(from, to, {.alt = true}, 6);
    advance(200ms);
    EXPECT_EQ(selectedCount(), 4u);
}

// Five tiles in a row span 4 columns and 0 rows. After a quarter turn the spans must have changed
// places, with the tiles back on whole cells.
TEST_F(PavitoActionsTest, AQuarterTurnOfTheWheelTurnsARowIntoAColumn)
{
    choose(0);
    app->toolSettings()->setMultiplier(5);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(200ms);
    // Moves the row away from the top and left edges before it is turned. It starts on row 0, and
    // a column of five centred there would reach from row -2 to row 2.
    key(KeyCode::RIGHT);
    key(KeyCode::DOWN);
    key(KeyCode::DOWN);
    key(KeyCode::DOWN);
    key(KeyCode::RIGHT);
    key(KeyCode::RIGHT);
    advance(300ms);
    const Ref<RotationWheel1> wheel = app->multiSelector()->rotationWheel();
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(isShown(wheel));
    // The drag follows the rim from the rightmost point to the lowest. As y grows downwards, that
    // is a clockwise quarter turn. For bounds at (100, 100) of 200 by 200, the centre is (200,
    // 200), the radius 100, and the drag goes from (300, 200) to (200, 300).
    const Rectangle box = wheel->getBounds(stage());
    const Point centre{box.x + box.width / 2, box.y + box.height / 2};
    const double radius = box.width / 2;
    drag(Point{centre.x + radius, centre.y}, Point{centre.x, centre.y + radius}, {}, 12);
    advance(300ms);
    // Starting from the opposite infinities lets the first tile set all four limits. If there were
    // no tiles, the spans would come out as -Infinity and the checks below would fail instead of
    // passing by accident.
    double minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
    for (const Ref<Pavito_Tile>& tile : tiles()) {
        minX = min(minX, tile->gridX());
        maxX = max(maxX, tile->gridX());
        minY = min(minY, tile->gridY());
        maxY = max(maxY, tile->gridY());
    }
    EXPECT_DOUBLE_EQ(maxX - minX, 0);
    EXPECT_DOUBLE_EQ(maxY - minY, 4);
    EXPECT_EQ(descriptions().back(), "rotate");
}

// Here a document is opened while the opening dialog still shows and no set has been chosen. The
// load has to do what a choice would have done: close the dialog, open the selection panel and set
// the palette, and then leave a history that can be undone and redone.
TEST_F(PavitoActionsTest, ADocumentOpenedAfterARestartFromTheOpeningDialogGoesOnUndoing)
{
    choose(1);
    dragOut(0, 2, 3);
    dragOut(1, 3, 3);
    dragOut(2, 4, 3);
    const std::string text = app->appHistory()->buildDocument().toXMLString();

    startPavito();
    ASSERT_TRUE(isShown(app->pavitoOpeningDialog()));
    // A fatal assertion inside a helper returns only from that helper. The macro ends this test
    // too, so the checks below never run on a document that failed to open.
    ASSERT_NO_FATAL_FAILURE(openDocument(text, 3s));
    EXPECT_FALSE(isShown(app->pavitoOpeningDialog()));
    EXPECT_TRUE(app->selectionPanel()->isOpen());
    ASSERT_EQ(tiles().size(), 3u);
    EXPECT_EQ(app->tileSettings()->colourPaletteType(), "Many");
    EXPECT_EQ(descriptions().back(), "addNew");
    undo();
    undo();
    EXPECT_EQ(tiles().size(), 1u);
    redo();
    EXPECT_EQ(tiles().size(), 2u);
}

// Walks through the three folders of the settings and checks that opening one hides the contents
// of the last. Restoring is tried from the grid folder; the file folder is checked for its own
// restore button and for the alignment of its rows.
TEST_F(PavitoActionsTest, TheSettingsTabsShowOneFolderAtATimeAndEachRestoresEverything)
{
    choose(0);
    click(app->halvexButtonBarPanel()->settingsButton());
    advance(300ms);
    const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    ASSERT_TRUE(dialog);
    const Ref<Pavito_SettingsDisplayFolder>& folders = dialog->displayFolder();
    EXPECT_EQ(folders->selectedFolder(), Pavito_SettingsDisplayFolder::TILES);
    EXPECT_TRUE(isShown(dialog->shapePicker()));

    click(folders->gridSettingsButton());
    advance(100ms);
    EXPECT_EQ(folders->selectedFolder(), Pavito_SettingsDisplayFolder::GRID);
    EXPECT_FALSE(isShown(dialog->shapePicker()));
    // Moves the value off its default first, so that the restore has something to change, from 0.7
    // back to 0.2.
    app->tileSettings()->setGridAlpha(0.7);
    click(dialog->restoreDefaultsButton2());
    advance(300ms);
    EXPECT_DOUBLE_EQ(app->tileSettings()->gridAlpha(), 0.2);
    EXPECT_EQ(descriptions().back(), "restoreDefaults");

    click(folders->fileButton());
    advance(100ms);
    EXPECT_EQ(folders->selectedFolder(), Pavito_SettingsDisplayFolder::FILE);
    EXPECT_TRUE(isShown(dialog->restoreDefaultsButton3()));
    // For each row, the middle of the label's text and the middle of the button's drawn face are
    // compared in stage coordinates and may differ by 3 at most. The text height is used because a
    // field can be taller than the text in it.
    for (const auto* row : {&dialog->openRow(), &dialog->importRow(), &dialog->saveRow()}) {
        const Ref<Stage> stage = row->label->stage();
        const double labelMiddle = row->label->localToGlobal({0, row->label->textHeight() / 2}).y;
        const Rectangle face = row->button->displayLayer()->getBounds(stage);
        EXPECT_NEAR(labelMiddle, face.y + face.height / 2, 3) << row->label->text();
    }
    savePng(::testing::TempDir() + "/pavito-settings-file.png");
}

// Checks where the swatch panel opens, that it covers no setting above its picker, and that a
// click on a swatch both applies the colour and closes the panel.
TEST_F(PavitoActionsTest, TheBackgroundSwatchesOpenBelowTheirPickerInTheGridFolder)
{
    choose(0);
    click(app->halvexButtonBarPanel()->settingsButton());
    advance(300ms);
    const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    ASSERT_TRUE(dialog);
    click(dialog->displayFolder()->gridSettingsButton());
    advance(100ms);
    const Ref<older::kyColourPicker2>& picker = dialog->backGroundColourPicker();
    click(picker->mainButton());
    advance(300ms);
    ASSERT_TRUE(isShown(picker->swatchPanel()));
    savePng(::testing::TempDir() + "/pavito-settings-swatches.png");

    // All bounds in this test are measured against the stage, because picker, panel and rows can
    // only be compared in one common coordinate space.
    const Ref<Stage> space = stage();
    const Rectangle panel = picker->swatchPanel()->getBounds(space);
    EXPECT_NEAR(panel.top(), picker->getBounds(space).bottom(), 3) << "the panel opens just below its picker";
    // Every row above the picker (transparency, labels, auto-size annotation) stays in sight.
    const Ref<Sprite> gridLayer = dialog->displayFolder()->contentLayer(Pavito_SettingsDisplayFolder::GRID);
    int rowsAbove = 0;
    for (const Ref<DisplayObject>& row : gridLayer->children()) {
        const Rectangle bounds = row->getBounds(space);
        // Skips the picker itself and anything that does not end above it. With a picker whose top
        // is at 300, a row ending at 290 is checked and one ending at 310 is passed over, since
        // the panel may cover what lies below.
        if (row == picker || bounds.bottom() > picker->getBounds(space).top())
            continue;
        ++rowsAbove;
        EXPECT_FALSE(panel.intersects(bounds)) << "a row at " << bounds.y << " is covered";
    }
    // Guards the loop above: had the filter skipped every row, no overlap would have been tested
    // and the test would still have passed.
    EXPECT_GE(rowsAbove, 6);
    const Ref<Pavito_SettingsDisplayFolder>& folders = dialog->displayFolder();
    EXPECT_NEAR(panel.centre().x, folders->localToGlobal({folders->drawWidth() / 2, 0}).x, 1);

    const std::vector<Colour>& colours = app->tileSettings()->workspacesBackgroundColourSelections();
    // A point 20 in from the panel's top left corner falls on the first swatch, so the background
    // must become the first colour of the list.
    click(Point{panel.left() + 20, panel.top() + 20});
    advance(300ms);
    EXPECT_EQ(app->tileSettings()->workspacesBackgroundColour(), colours.front());
    EXPECT_FALSE(isShown(picker->swatchPanel()));
}

// Goes through language 0, then 1, then 0 again. The last pass shows that a label made smaller for
// the other language gets its full size back.
TEST_F(PavitoActionsTest, TheColoursLabelStaysClearOfTheColourSetChoiceInBothLanguages)
{
    choose(0);
    for (const int language : {0, 1, 0}) {
        SCOPED_TRACE("language " + std::to_string(language));
        app->toolSettings()->setLocalizationIndex(language);
        advance(300ms);
        click(app->halvexButtonBarPanel()->settingsButton());
        advance(300ms);
        const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(isShown(dialog->colourOptionPicker()));
        const Ref<TextField1>& label = dialog->colourOptionLabel();
        // The label's x is relative to its parent, so the picker's bounds are taken in that same
        // layer before the right end of the text is compared with the picker's left edge.
        const Ref<DisplayObjectContainer> layer = label->parent();
        EXPECT_LT(label->x() + label->textWidth(), dialog->colourOptionPicker()->getBounds(layer).x);
        // The French label is the one that needs a smaller size; the English one keeps that of its neighbours.
        const double size = label->defaultTextFormat()->size();
        const double neighbours = dialog->shapeText()->defaultTextFormat()->size();
        if (language == 0)
            EXPECT_DOUBLE_EQ(size, neighbours);
        else
            EXPECT_LT(size, neighbours);
        savePng(::testing::TempDir() + "/pavito-settings-" + std::to_string(language) + ".png");
        key(KeyCode::ESCAPE);
        advance(300ms);
        // The dialog must really be gone here, because the next pass opens it again with the
        // settings button after changing the language.
        ASSERT_FALSE(isShown(dialog));
    }
}

// Two neighbouring tiles are copied, and the copies must fill the next two columns without a gap
// or an overlap.
TEST_F(PavitoActionsTest, ACopyOfTheSelectionTouchesTheTilesItCopies)
{
    choose(0);
    app->toolSettings()->setMultiplier(2);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(200ms);
    for (int step = 0; step < 3; ++step)
        key(KeyCode::DOWN);
    key(KeyCode::RIGHT);
    advance(300ms);
    ASSERT_EQ(selectedCount(), 2u);
    // The column is noted before copying, so the offsets 0, 1, 2, 3 also show that the originals
    // did not move. Sorting them makes the order in which tiles are listed irrelevant.
    const double firstColumn = tiles().front()->gridX();
    click(app->multiSelector()->copyButton());
    advance(1500ms);
    ASSERT_EQ(tiles().size(), 4u);
    EXPECT_EQ(descriptions().back(), "copy 2 objects");
    std::vector<double> columns;
    for (const Ref<Pavito_Tile>& tile : tiles())
        columns.push_back(tile->gridX() - firstColumn);
    std::ranges::sort(columns);
    EXPECT_THAT(columns, ElementsAre(0, 1, 2, 3));
}

// Interaction is switched off as soon as recycling starts and comes back once the flight is over,
// which keeps input from reaching tiles that are about to disappear. One undo returns all five,
// and they must be upright again.
TEST_F(PavitoActionsTest, RecycledTilesFlyIntoTheBinAndUndoBringsThemBack)
{
    choose(0);
    app->toolSettings()->setMultiplier(5);
    key(KeyCode::NUMBER_4, {.ctrl = true});
    advance(200ms);
    app->recycleSelected();
    EXPECT_FALSE(app->allowInteraction());
    advance(2s);
    EXPECT_TRUE(app->allowInteraction());
    EXPECT_TRUE(tiles().empty());
    EXPECT_EQ(descriptions().back(), "recycle");
    undo();
    EXPECT_EQ(tiles().size(), 5u);
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_DOUBLE_EQ(tile->rotation(), 0);
}

// The document is saved with two tiles and a third is added afterwards. Importing must give 3 + 2
// = 5 tiles, where a plain open would leave 2, and a single undo takes back both imported tiles.
TEST_F(PavitoActionsTest, ImportingADocumentAddsItsTilesToThoseThere)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(1, 2, 1);
    const std::string text = app->appHistory()->buildDocument().toXMLString();
    dragOut(2, 5, 5);
    // The flag has to be set before the document is opened, as it is what makes this load add its
    // tiles to those already there.
    app->appHistory()->setDoImport(true);
    ASSERT_NO_FATAL_FAILURE(openDocument(text));
    EXPECT_EQ(tiles().size(), 5u);
    EXPECT_EQ(descriptions().back(), "addFromImportedFile");
    undo();
    EXPECT_EQ(tiles().size(), 3u);
}

// While the opening dialog shows, a bare digit must not reach the multiplier, which stays at 1.
// Once a set is chosen, C works as a switch, so pressing it twice ends where it began.
TEST_F(PavitoActionsTest, NoShortcutActsWhileTheOpeningDialogShowsAndCSwitchesTheCompactControls)
{
    key(KeyCode::NUMBER_5);
    advance(200ms);
    EXPECT_DOUBLE_EQ(app->toolSettings()->multiplier(), 1);
    EXPECT_TRUE(isShown(app->pavitoOpeningDialog()));

    choose(0);
    const bool compact = app->multiSelector()->useCompactCopyControlsDialog();
    key(KeyCode::C);
    EXPECT_NE(app->multiSelector()->useCompactCopyControlsDialog(), compact);
    key(KeyCode::C);
    EXPECT_EQ(app->multiSelector()->useCompactCopyControlsDialog(), compact);
    // The test has placed no tile by this point, and the shape shortcut must then leave the
    // history at the same length.
    const std::size_t entries = descriptions().size();
    key(KeyCode::NUMBER_5, {.ctrl = true, .alt = true});
    advance(200ms);
    EXPECT_EQ(descriptions().size(), entries);
}

// Changes colour and shape of the selected tiles from the dialog and checks that it stays open
// after each change. Swatches and shape pickers are held one per tab, so index 1 is used
// throughout to match choose(1).
TEST_F(PavitoActionsTest, TheChangeSelectedDialogRecoloursAndReshapesTheSelection)
{
    choose(1);
    app->toolSettings()->setMultiplier(2);
    key(KeyCode::NUMBER_1, {.ctrl = true});
    advance(200ms);
    click(app->sizingPanel()->paletteButton());
    advance(300ms);
    const auto dialog = as<Pavito_SelectedColourSettingDialogTabbed>(app->sizingPanel()->selectedColourSettingDialog());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(isShown(dialog));
    // It opens on the tab of the set in use, and stays open beside the work.
    EXPECT_EQ(dialog->colourPaletteIndex(), 1u);
    const Ref<Pavito_ColourButtonArraySkinny1>& swatches = dialog->swatches().at(1);
    click(swatches->table().at(6).at(0));
    advance(200ms);
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_EQ(tile->elementColour(), 0x714B23u);
    click(dialog->shapePickers().at(1)->table().at(0).at(Pavito_ShapeButtonArray1::CIRCLE));
    advance(200ms);
    for (const Ref<Pavito_Tile>& tile : tiles())
        EXPECT_DOUBLE_EQ(tile->rectEllipsePercent(), 1);
    EXPECT_TRUE(isShown(dialog));
    savePng(::testing::TempDir() + "/pavito-change-selected.png");

    // The first settings dialog leaves the change-selected dialog where it stood.
    dialog->setX(dialog->x() + 40);
    // The dialog has just been shifted by 40, so if opening the settings placed it afresh, its
    // position would no longer match the one noted here.
    const Point where{dialog->x(), dialog->y()};
    click(app->halvexButtonBarPanel()->settingsButton());
    advance(700ms);
    EXPECT_DOUBLE_EQ(dialog->x(), where.x);
    EXPECT_DOUBLE_EQ(dialog->y(), where.y);
}

// Each case opens one dialog, then another in front of it, and presses Escape twice. The first
// press may close only the front one and the second closes the other, which also leaves the app
// clear for the next case.
TEST_F(PavitoActionsTest, OneEscapeClosesTheDialogShownLastAndLeavesTheOneUnderIt)
{
    choose(0);
    const auto saveDialog = [this]() -> Ref<DialogBox1> {
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        return findShown<FileDialogBox1>();
    };
    const auto newFolderDialog = [this]() -> Ref<DialogBox1> {
        // Looks for the button by its "+" label and only inside the file dialog shown, so a button
        // with the same label elsewhere is not picked up.
        const auto plus = findIf<Button1>([](const Ref<Button1>& button) { return button->label()->text() == "+"; },
                                          findShown<FileDialogBox1>());
        click(plus);
        advance(500ms);
        return findShown<InputDialogBox1>();
    };
    const auto changeSelectedDialog = [this]() -> Ref<DialogBox1> {
        click(app->sizingPanel()->paletteButton());
        advance(300ms);
        return app->sizingPanel()->selectedColourSettingDialog();
    };
    const auto settingsDialog = [this]() -> Ref<DialogBox1> {
        click(app->halvexButtonBarPanel()->settingsButton());
        advance(700ms);
        return app->settingsDialog();
    };
    const auto countDialog = [this]() -> Ref<DialogBox1> {
        click(app->totalTallyButtonPanel()->totalTallyButton());
        advance(500ms);
        return app->totalTallyButtonPanel()->countDialog();
    };
    // Opens the count first and the change-selected dialog over it, and returns the latter. In
    // this case that one counts as the lower dialog, because the count is raised in front of it
    // afterwards.
    const auto countThenChangeSelectedDialog = [&]() -> Ref<DialogBox1> {
        countDialog();
        return changeSelectedDialog();
    };
    // A press on the part of the count that the change-selected dialog leaves bare brings the count to the front.
    const auto countPressedToTheFront = [this]() -> Ref<DialogBox1> {
        const Ref<DialogBox1> count = app->totalTallyButtonPanel()->countDialog();
        const Rectangle frame = count->backgroundRectangle()->getBounds(stage());
        click(Point{frame.left() + 40, frame.bottom() - 12});
        advance(300ms);
        // The child with the highest index is drawn on top, so being the last child means being in
        // front. EXPECT is used because a fatal assertion cannot stand in a function that returns
        // a value.
        EXPECT_EQ(count->parent()->getChildIndex(count), count->parent()->numChildren() - 1) << "the press raises it";
        return count;
    };
    struct Case {
        const char* name;
        // Both steps are functions and not dialogs, since the dialogs only come into being when
        // the steps run, and the order of the two is what the test is about.
        std::function<Ref<DialogBox1>()> openUnder;
        std::function<Ref<DialogBox1>()> openOver;
    };
    for (const Case& test : {Case{"new folder over save", saveDialog, newFolderDialog},
                             Case{"settings over change-selected", changeSelectedDialog, settingsDialog},
                             Case{"settings over the count", countDialog, settingsDialog},
                             Case{"the count pressed in front of change-selected", countThenChangeSelectedDialog,
                                  countPressedToTheFront}}) {
        SCOPED_TRACE(test.name);
        const Ref<DialogBox1> under = test.openUnder();
        ASSERT_TRUE(under && isShown(under));
        const Ref<DialogBox1> over = test.openOver();
        ASSERT_TRUE(over && isShown(over));
        key(KeyCode::ESCAPE);
        advance(500ms);
        EXPECT_FALSE(isShown(over));
        EXPECT_TRUE(isShown(under));
        key(KeyCode::ESCAPE);
        advance(500ms);
        EXPECT_FALSE(isShown(under));
    }
}

// Repeats the layout checks in both languages, since captions change length with the language.
// Captions must fit their tabs, and shape and colour buttons must not reach past the folder's
// width.
TEST_F(PavitoActionsTest, EveryTabOfTheChangeSelectedDialogShowsItsCaptionAndShapesWhole)
{
    choose(0);
    click(app->sizingPanel()->paletteButton());
    advance(300ms);
    const auto dialog = as<Pavito_SelectedColourSettingDialogTabbed>(app->sizingPanel()->selectedColourSettingDialog());
    ASSERT_TRUE(dialog);
    for (const int language : {0, 1}) {
        app->toolSettings()->setLocalizationIndex(language);
        advance(300ms);
        const Ref<TabContainer1>& tabs = dialog->tabContainer();
        const double width = tabs->drawWidth();
        // Each caption stands clear inside the tab drawn under it, which leaves a little room at the folder's right
        // end and rounds the tab's left foot; the glyphs of a bold caption reach a pixel or so past its measure.
        constexpr double clearance = 2;
        // The tabs share the width less 4 equally. With a width of 304 and three tabs each gets
        // 100, so the caption of tab 1 has to start at 102 plus the rounding or later and end at
        // 198 or earlier.
        const double tabWidth = (width - 4) / static_cast<double>(tabs->buttonArray().size());
        for (std::size_t tab = 0; tab < tabs->buttonArray().size(); ++tab) {
            const Ref<TextFieldFitted1> caption = tabs->buttonArray()[tab]->label();
            // Each caption has coordinates of its own, so its left end is taken through the stage
            // into the space of the tab container, where the tab limits are worked out.
            const double left = tabs->globalToLocal(caption->localToGlobal({0, 0})).x;
            SCOPED_TRACE(caption->text());
            EXPECT_GE(left, static_cast<double>(tab) * tabWidth + tabs->folderArray().front()->rounding() + clearance);
            EXPECT_LE(left + caption->textWidth(), static_cast<double>(tab + 1) * tabWidth - clearance);
        }
        for (std::size_t tab = 0; tab < dialog->shapePickers().size(); ++tab) {
            SCOPED_TRACE("language " + std::to_string(language) + ", tab " + std::to_string(tab));
            const Ref<Pavito_ShapeButtonArray1>& picker = dialog->shapePickers().at(tab);
            const Ref<Pavito_ColourButtonArraySkinny1>& swatches = dialog->swatches().at(tab);
            const Ref<DisplayObjectContainer> layer = picker->parent();
            for (const Ref<Button1>& cell : picker->table().at(0))
                EXPECT_LE(cell->displayLayer()->getBounds(layer).right(), width);
            for (const auto& row : swatches->table()) {
                for (const Ref<Button1>& cell : row)
                    EXPECT_LE(cell->displayLayer()->getBounds(layer).right(), width);
            }
            // Shapes and swatches of a tab must start at the same x, so that they line up as one
            // block.
            EXPECT_DOUBLE_EQ(picker->x(), swatches->x());
        }
    }
}

// A size step must reach the placed tiles, the cloners in the drawer and the grid together,
// otherwise a newly dragged tile would not match its cell. Undo restores the size while the second
// tile keeps its column 2.
TEST_F(PavitoActionsTest, ASizeStepGrowsEveryTileAndUndoShrinksThemBack)
{
    choose(0);
    dragOut(0, 1, 1);
    dragOut(1, 2, 2);
    const double before = tiles().front()->elementSize();
    click(app->sizingPanel()->increaseButton());
    advance(500ms);
    const double after = tiles().front()->elementSize();
    EXPECT_GT(after, before);
    EXPECT_DOUBLE_EQ(cloner(0)->elementSize(), after);
    EXPECT_DOUBLE_EQ(app->tileWorkspace()->ctGrid()->cellWidth(), after);
    undo();
    EXPECT_DOUBLE_EQ(tiles().front()->elementSize(), before);
    EXPECT_DOUBLE_EQ(tiles()[1]->gridX(), 2);
}

// A size step that comes while a tile from the drawer is still held: the tile lands at the new size.
TEST_F(PavitoActionsTest, ATileHeldThroughASizeStepLandsAtTheNewSize)
{
    choose(0);
    dragOut(0, 1, 1);
    // Press, moves and release are sent one by one instead of by dragOut, so that the wheel can
    // turn while the tile is still held.
    press(cloner(1));
    move(cell(4, 4));
    move(cell(5, 5));
    const double before = tiles().front()->elementSize();
    wheel(cell(5, 5), 1);
    advance(500ms);
    const double size = tiles().front()->elementSize();
    // The placed tile must have grown by now. Without a real size step the last check would
    // compare two equal sizes and say nothing about the held tile.
    ASSERT_GT(size, before);
    move(cell(6, 6));
    release(cell(6, 6));
    advance(500ms);

    ASSERT_EQ(tiles().size(), 2U);
    EXPECT_DOUBLE_EQ(tiles()[1]->elementSize(), size);
}

// Six colours are dragged out and two more are added, which makes eight. The tally must return
// seven rows: six for single colours and one that gathers the rest.
TEST_F(PavitoActionsTest, EightColoursShowSixRowsAndAnOtherRibbon)
{
    choose(1);
    for (int colour = 0; colour < 6; ++colour)
        dragOut(colour, colour, 1);
    const Ref<Pavito_Tile> first = tiles().front();
    const Ref<Sprite>& layer = app->workspace()->objectLayer();
    // The two further colours are made by cloning a placed tile with another elementColour
    // straight into the object layer, without going through the drawer. They are set 80 lower so
    // that they do not lie on the row of dragged tiles.
    for (const Colour colour : {0x123456u, 0x654321u}) {
        const auto extra = first->clone<Pavito_Tile>(layer, {{"elementColour", colour}});
        extra->setX(first->x());
        extra->setY(first->y() + 80);
    }
    click(app->totalTallyButtonPanel()->totalTallyButton());
    advance(300ms);
    savePng(::testing::TempDir() + "/pavito-count-other.png");
    EXPECT_EQ(Pavito_CountDialog::tallyTiles(layer).size(), 7u);
}

} // namespace
} // namespace velmora
