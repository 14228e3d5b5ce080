#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/DocumentWriting.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/utils/XMLUtil.h"
#include "platform/events/KeyCode.h"
#include "tests/apps/tools/DocumentRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"
#include "tests/support/LoweredLimit.h"

#include <csignal>

// A lesson whose history is too long for a document is saved at once, wherever undo stands: the save dialog comes
// before any text is written, keeps the name field's focus and every key typed, and the sentence that tells which
// steps went comes once the file is written. The reading budget is lowered, so that a small lesson goes past it.

namespace velmora {
namespace {

constexpr int BLOCKS = 4;
constexpr int TILES_PER_BLOCK = 10;
constexpr int MOVES = 40;
/// The share of the whole history's reckoning that reading may take: the board and some of its steps fit.
constexpr double SHARE_OF_THE_HISTORY = 0.55;

class PavitoSavingPastTheLimits : public PavitoRoad<DocumentRoad> {
protected:
    using Board = std::vector<std::pair<double, double>>;

    Board cells() const { return toolObjectCells(); }
    App_History& history() const { return *app->appHistory(); }
    std::size_t entries() const { return history().historyArray().size(); }
    Ref<AlertDialog> alert() const { return findShown<AlertDialog>(); }
    std::string alertText() const { return alert() ? find<TextField1>(alert())->text() : ""; }
    std::string sentence(const TextPair& text) const { return app->localized(text); }
    const texts::File& texts() const { return app->localization()->file; }

    /// Blocks of tiles from the drawer, then moves of the whole board; the cells at each entry.
    std::vector<Board> makeLesson()
    {
        app->toolSettings()->setMultiplier(TILES_PER_BLOCK);
        std::vector<Board> boards(entries(), cells());
        for (int block = 0; block < BLOCKS; ++block) {
            app->tileWorkspace()->addTileFromPosition(block % 6 + 1);
            advance(300ms);
            boards.resize(entries(), cells());
        }
        const Ref<Pavito_Grid>& grid = app->tileWorkspace()->ctGrid();
        for (int move = 0; move < MOVES; ++move) {
            List moved;
            for (const Ref<Pavito_Tile>& tile : tiles()) {
                const double column = tile->gridX() + (move % 2 ? -1 : 1);
                const double row = tile->gridY() + (move % 4 < 2 ? 1 : -1);
                tile->setGridX(column);
                tile->setGridY(row);
                grid->placeObjectByGridCoordinates(tile, column, row);
                moved.push(tile);
            }
            app->addToHistory("move", moved);
            boards.push_back(cells());
        }
        return boards;
    }

    /// What reading the text that a save of the whole history would write takes, by the lower of the two reckonings,
    /// either of which lets a document through.
    std::size_t reckonedHistory() const
    {
        const XML::Reckoning reckoned =
            XML::documentReckoningOf(app->appHistory()->buildDocument().toXMLString(), XMLUtil::readingCosts());
        return std::min(reckoned.memory(), reckoned.plainMemory());
    }

    /// The reading budget, lowered to a share of what the whole history takes now.
    std::unique_ptr<LoweredReadingMemory> lowerBelowTheHistory()
    {
        return std::make_unique<LoweredReadingMemory>(
            static_cast<std::size_t>(SHARE_OF_THE_HISTORY * static_cast<double>(reckonedHistory())));
    }

    /// Ctrl+S: the save dialog on the next frames, before any text is written.
    Ref<FileDialogBox1> askToSave()
    {
        key(KeyCode::S, {.ctrl = true});
        advance(50ms);
        return shownFileDialog();
    }

    /// Names the file in the dialog and presses its save button.
    void nameTheFile(const Ref<FileDialogBox1>& dialog, const std::string& name)
    {
        dialog->setInputText(name);
        click(find<SaveFileIcon1>(dialog));
    }
    /// Names the file in the dialog and lets the save end; the sentence said after it, if any.
    std::string saveNamed(const Ref<FileDialogBox1>& dialog, const std::string& name)
    {
        nameTheFile(dialog, name);
        advanceUntil([this] { return !history().documentSave()->isTextBeingWritten() && !isShown(app->statusArea()); },
                     30s);
        advance(500ms);
        return alertText();
    }

    void dismissAlert()
    {
        click(find<Button1>(alert()));
        advance(500ms);
    }

    /// Undoes or redoes until the button goes dim; how many steps it took.
    std::size_t stepAllTheWay(bool backwards)
    {
        std::size_t steps = 0;
        const auto button = [&] {
            return backwards ? app->undoRedoPanel()->undoButton() : app->undoRedoPanel()->redoButton();
        };
        while (button()->buttonEnabled() && steps < entries()) {
            backwards ? undo() : redo();
            ++steps;
        }
        return steps;
    }

    /// The lesson as it stands: its steps, its board, its whole text and what reading that text is reckoned to take.
    struct LessonAsItStands {
        std::size_t entries = 0;
        Board cells;
        std::string text;
        XML::Reckoning reckoned;
    };
    LessonAsItStands lessonAsItStands()
    {
        std::string text = history().buildDocument().toXMLString();
        XML::Reckoning reckoned = XML::documentReckoningOf(text, XMLUtil::readingCosts());
        return {entries(), cells(), std::move(text), reckoned};
    }
    /// With reading memory half way between the lesson's two reckonings: it is saved whole under that name and opens
    /// again with every step.
    void expectSavedWholeAndReopened(const LessonAsItStands& lesson, const std::string& name)
    {
        const LoweredReadingMemory lowered((lesson.reckoned.memory() + lesson.reckoned.plainMemory()) / 2);
        EXPECT_EQ(saveNamed(askToSave(), name), "") << "steps were left out";
        EXPECT_EQ(savedText(name), lesson.text);
        startAgain();
        openOrImport(name, false);
        ASSERT_FALSE(alert()) << alertText();
        EXPECT_EQ(entries(), lesson.entries);
        EXPECT_EQ(cells(), lesson.cells);
        EXPECT_EQ(stepAllTheWay(true), lesson.entries - 1);
    }
    static bool saved(const std::string& name) { return XMLUtilMobile::documentsDir().resolvePath(name).exists(); }
    static std::string savedText(const std::string& name)
    {
        return XMLUtilMobile::documentsDir().resolvePath(name).readText().value_or("");
    }
};

TEST_F(PavitoSavingPastTheLimits, ShowsTheDialogAtOnceKeepsTheTypedNameAndTellsOfTheFoldOnceTheFileIsWritten)
{
    const std::vector<Board> boards = makeLesson();
    const auto lowered = lowerBelowTheHistory();
    const std::size_t before = entries();

    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog) << "no save dialog at once";
    EXPECT_FALSE(alert()) << "the sentence came before anything was written";
    // The name field takes the focus a moment after the dialog shows.
    advance(300ms);
    type("past");
    advance(1s);
    EXPECT_FALSE(alert()) << "the sentence came before the file was named";
    EXPECT_TRUE(dialog->nameField()->isFocused()) << "the name field lost its focus";
    type("limits");
    const std::string name = dialog->typedName();
    EXPECT_THAT(name, testing::HasSubstr("pastlimits")) << "keys typed while the text was written went astray";
    key(KeyCode::ENTER);
    advanceUntil([this] { return !history().documentSave()->isTextBeingWritten(); }, 30s);
    advance(500ms);
    ASSERT_TRUE(saved(name)) << "nothing was written under the typed name";
    EXPECT_EQ(alertText(), sentence(texts().historyShortened));
    const std::size_t folded = history().foldedSteps();
    EXPECT_GT(folded, 0u);
    EXPECT_EQ(history().stepsLeftAhead(), 0u);
    dismissAlert();

    startAgain();
    openOrImport(name, false);
    ASSERT_FALSE(alert()) << alertText();
    EXPECT_EQ(cells(), boards.back());
    EXPECT_EQ(entries(), before - folded);
    EXPECT_EQ(stepAllTheWay(true), before - folded - 1);
    EXPECT_EQ(cells(), boards[folded]) << "undo does not go back to the first kept step";
}

/// A close asked for while the file is written waits for the notice of the steps left out to be read.
TEST_F(PavitoSavingPastTheLimits, AWindowClosedDuringTheWriteEndsOnceTheNoticeOfTheFoldIsRead)
{
    makeLesson();
    const auto lowered = lowerBelowTheHistory();
    const OnePartAFrame slowly;
    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    nameTheFile(dialog, "closed");
    ASSERT_TRUE(history().documentSave()->isWriting()) << "the text was written before the file was named";
    requestClose();
    ASSERT_TRUE(advanceUntil([this] { return history().documentSave()->phase() == SavePhase::written; }, 30s));
    advance(500ms);
    EXPECT_EQ(alertText(), sentence(texts().historyShortened));
    EXPECT_FALSE(windowClosed()) << "the window ended under the notice";
    dismissAlert();
    EXPECT_TRUE(windowClosed()) << "the close was forgotten";
}

/// Reopened and undone to its first kept step, a lesson whose steps ahead are what does not fit is saved with the
/// board as it stands and the nearest of those steps.
TEST_F(PavitoSavingPastTheLimits, UndoneToItsFirstStepLeavesOutTheFurthestStepsAhead)
{
    const std::vector<Board> boards = makeLesson();
    saveAs("whole");
    startAgain();
    openOrImport("whole", false);
    ASSERT_EQ(entries(), boards.size());
    ASSERT_EQ(stepAllTheWay(true), boards.size() - 1);
    ASSERT_EQ(cells(), boards.front());
    const auto lowered = lowerBelowTheHistory();

    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog) << "the save was refused: " << alertText();
    EXPECT_EQ(saveNamed(dialog, "undone"), sentence(texts().historyShortenedAhead));
    const std::size_t leftAhead = history().stepsLeftAhead();
    EXPECT_GT(leftAhead, 0u);
    EXPECT_EQ(history().foldedSteps(), 0u);
    dismissAlert();

    startAgain();
    openOrImport("undone", false);
    ASSERT_FALSE(alert()) << alertText();
    EXPECT_EQ(cells(), boards.front()) << "the board as it stood was not written";
    EXPECT_FALSE(app->undoRedoPanel()->undoButton()->buttonEnabled());
    const std::size_t kept = boards.size() - leftAhead;
    EXPECT_EQ(stepAllTheWay(false), kept - 1);
    EXPECT_EQ(cells(), boards[kept - 1]) << "redo does not reach the last step kept";
}

/// The sentence tells what a written file left out: a save that was cancelled, or that could not be written, tells
/// nothing, and the next one tells it.
TEST_F(PavitoSavingPastTheLimits, TellsOfTheFoldAfterTheSaveThatFollowsOneCancelledOrFailed)
{
    makeLesson();
    const auto lowered = lowerBelowTheHistory();

    ASSERT_TRUE(askToSave());
    key(KeyCode::ESCAPE);
    advance(1s);
    EXPECT_FALSE(shownFileDialog());
    EXPECT_FALSE(alert()) << "a cancelled save told of a fold";
    EXPECT_FALSE(history().documentSave()->isTextBeingWritten()) << "a cancelled save goes on writing";

    {
        // A file may hold no more than a few bytes, as on a disk that has no more room.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        const LoweredLimit fileSize(RLIMIT_FSIZE, 16);
        const Ref<FileDialogBox1> dialog = askToSave();
        ASSERT_TRUE(dialog);
        const std::string failed = saveNamed(dialog, "full");
        std::signal(SIGXFSZ, usualHandler);
        EXPECT_NE(failed, sentence(texts().historyShortened)) << "a failed save told of a fold";
        ASSERT_TRUE(alert()) << "the failure was not told";
        dismissAlert();
    }

    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(saveNamed(dialog, "written"), sentence(texts().historyShortened));
    dismissAlert();
    // Once told, a lesson is not told again.
    EXPECT_EQ(saveNamed(askToSave(), "again"), "");
}

/// Within the limits, the text written a part at a time is the document, byte for byte.
TEST_F(PavitoSavingPastTheLimits, WritesALessonWithinTheLimitsWhole)
{
    makeLesson();
    for (int undone = 0; undone < 5; ++undone)
        undo();
    const std::string whole = history().buildDocument().toXMLString();
    EXPECT_EQ(history().documentTextThatOpensAgain(), whole);
    EXPECT_EQ(saveNamed(askToSave(), "whole"), "");
    EXPECT_EQ(XMLUtilMobile::documentsDir().resolvePath("whole").readText(), whole);
}

/// Drags of the bottom tile raise it first, so each step writes the records of every tile above its old place, which
/// reading shares with the step before: the reading memory lies between what the lesson costs and what its text
/// would be reckoned if every element of it were held, and the whole lesson is saved and opens again.
TEST_F(PavitoSavingPastTheLimits, RaisedDragsThatReadingHoldsAreAllKept)
{
    constexpr int COLUMNS = 10;
    constexpr int ROWS_DOWN = 5;
    for (int tile = 0; tile < BLOCKS * TILES_PER_BLOCK; ++tile)
        dragOut(tile % 6, tile % COLUMNS, tile / COLUMNS);
    advance(300ms);
    const Ref<DisplayObjectContainer> layer = app->workspaceTarget()->objectLayer();
    for (int drag = 0; drag < MOVES; ++drag) {
        const Ref<Pavito_Tile> bottom = as<Pavito_Tile>(layer->getChildAt(0));
        const Point to = cell(static_cast<int>(bottom->gridX()), static_cast<int>(bottom->gridY()) + ROWS_DOWN);
        this->drag(bottom, to, {}, 4);
        advance(300ms);
    }
    const LessonAsItStands lesson = lessonAsItStands();
    ASSERT_LT(lesson.reckoned.memory() * 5, lesson.reckoned.plainMemory() * 4) << "the drags did not raise the tile";
    expectSavedWholeAndReopened(lesson, "raised");
}

/// Each selection of the whole board and its end sets one property of every tile, which the text gives in two
/// elements and reading holds a record for: reading memory that lies between what the text alone is reckoned and what
/// reading holds lets the lesson open, so it is saved whole and opens with every step.
TEST_F(PavitoSavingPastTheLimits, ALessonThatFitsByTheTextAloneIsAllKept)
{
    constexpr int SELECTIONS = 10;
    app->toolSettings()->setMultiplier(TILES_PER_BLOCK);
    for (int block = 0; block < BLOCKS; ++block) {
        app->tileWorkspace()->addTileFromPosition(block % 6 + 1);
        advance(300ms);
    }
    for (int selection = 0; selection < SELECTIONS; ++selection) {
        key(KeyCode::A, {.ctrl = true});
        advance(300ms);
        key(KeyCode::ESCAPE);
        advance(300ms);
    }
    const LessonAsItStands lesson = lessonAsItStands();
    ASSERT_LT(lesson.reckoned.plainMemory(), lesson.reckoned.memory())
        << "reading holds no more than the text alone says";
    expectSavedWholeAndReopened(lesson, "selected");
}

/// While the text is still being written, a new folder that cannot be made is told, and the save dialog still
/// writes the file under the name given after.
TEST_F(PavitoSavingPastTheLimits, AFolderThatCannotBeMadeLeavesTheSaveToWriteTheNameGivenAfter)
{
    makeLesson();
    const std::string whole = history().buildDocument().toXMLString();
    // A file under the name that the new folder's dialog suggests keeps the folder from being made.
    ASSERT_TRUE(XMLUtilMobile::documentsDir().resolvePath("NewFolder").writeText(""));
    const OnePartAFrame slowly;
    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    click(findIf<Button1>([](const Ref<Button1>& button) { return button->labelText() == "+"; }, dialog));
    advance(300ms);
    ASSERT_TRUE(findShown<InputDialogBox1>());
    key(KeyCode::ENTER);
    advance(50ms);
    ASSERT_TRUE(history().documentSave()->isTextBeingWritten())
        << "the text was written before the folder was asked for";
    ASSERT_TRUE(alert()) << "the folder that was not made was not told";
    dismissAlert();
    ASSERT_TRUE(isShown(dialog));
    saveNamed(dialog, "after");
    ASSERT_TRUE(saved("after")) << "the save waited for a text that never came";
    EXPECT_EQ(savedText("after"), whole);
}

/// A file named while its text is still being written is written, even when a second save is asked for once a resized
/// window, settling, has lowered the shields; that second save is not begun.
TEST_F(PavitoSavingPastTheLimits, ASaveAskedForWhileANamedFileWaitsForItsTextLeavesThatFileToBeWritten)
{
    makeLesson();
    makeLesson();
    const std::string whole = history().buildDocument().toXMLString();
    const OnePartAFrame slowly;
    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    nameTheFile(dialog, "first");
    ASSERT_TRUE(isShown(app->statusArea()));
    resize(static_cast<int>(app->stage()->stageWidth()) - 20, static_cast<int>(app->stage()->stageHeight()));
    advance(1200ms);
    ASSERT_TRUE(history().documentSave()->isTextBeingWritten()) << "the text was written before the window settled";
    ASSERT_TRUE(app->keyboardShortcutsEnabled()) << "the shields stayed up: nothing to ask for meanwhile";
    key(KeyCode::S, {.ctrl = true});
    advance(100ms);
    EXPECT_FALSE(shownFileDialog()) << "a second save began while the first was written";
    advanceUntil([this] { return !history().documentSave()->isTextBeingWritten() && !isShown(app->statusArea()); },
                 30s);
    ASSERT_TRUE(saved("first")) << "the file named first was never written";
    EXPECT_EQ(savedText("first"), whole);
}

/// A replace warning closed by Escape drops the save at once: nothing is written, and the next save begins.
TEST_F(PavitoSavingPastTheLimits, AReplaceWarningClosedByEscapeDropsTheSave)
{
    makeLesson();
    saveAs("taken");
    const std::string before = savedText("taken");
    undo();
    const OnePartAFrame slowly;
    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    nameTheFile(dialog, "taken");
    advance(50ms);
    ASSERT_TRUE(findShown<App_WarningDialog>());
    key(KeyCode::ESCAPE);
    advance(50ms);
    EXPECT_FALSE(history().documentSave()->isTextBeingWritten()) << "a dropped save went on writing";
    EXPECT_TRUE(askToSave()) << "a dropped save held back the next";
    advanceUntil([this] { return !history().documentSave()->isTextBeingWritten(); }, 30s);
    EXPECT_EQ(savedText("taken"), before);
}

/// A text refused as too large while the replace warning waits for its answer ends the save: the warning goes with
/// it, and the file it asked about keeps what it held.
TEST_F(PavitoSavingPastTheLimits, ATextRefusedWhileTheReplaceWarningShowsLeavesTheFileItAskedAbout)
{
    makeLesson();
    saveAs("taken");
    const std::string before = savedText("taken");
    undo();
    const OnePartAFrame slowly;
    const LoweredReadingMemory tiny(1);
    const Ref<FileDialogBox1> dialog = askToSave();
    ASSERT_TRUE(dialog);
    nameTheFile(dialog, "taken");
    advance(50ms);
    const Ref<App_WarningDialog> warning = findShown<App_WarningDialog>();
    ASSERT_TRUE(warning);
    ASSERT_TRUE(advanceUntil([this] { return !history().documentSave()->isTextBeingWritten(); }, 30s));
    advance(300ms);
    ASSERT_TRUE(alert()) << "the refused text was not told";
    EXPECT_EQ(history().documentSave()->phase(), SavePhase::failed);
    dismissAlert();
    if (isShown(warning)) {
        click(warning->buttonArray().at(0));
        advance(500ms);
    }
    EXPECT_FALSE(isShown(warning)) << "the warning of a save that ended still asks";
    EXPECT_TRUE(savedText("taken") == before) << "the refused save replaced the file";
    EXPECT_EQ(history().documentSave()->phase(), SavePhase::failed) << "a refused save was told as written";
    EXPECT_TRUE(history().hasUnsavedWork());
}

/// The notice of a fold ends only the close that waited for it: once that close has asked and been cancelled, a later
/// alert read during the save that the question's Save began neither asks again nor forgets to close the window.
TEST_F(PavitoSavingPastTheLimits, TheNoticeOfAFoldEndsOnlyTheCloseThatWaitedForIt)
{
    makeLesson();
    {
        const auto lowered = lowerBelowTheHistory();
        const OnePartAFrame slowly;
        const Ref<FileDialogBox1> dialog = askToSave();
        ASSERT_TRUE(dialog);
        nameTheFile(dialog, "folded");
        requestClose();
        // Added while the text is still to come: the lesson the file holds is the one the save began with.
        app->tileWorkspace()->addTileFromPosition(1);
        ASSERT_TRUE(advanceUntil([this] { return history().documentSave()->phase() == SavePhase::written; }, 30s));
        advance(500ms);
        ASSERT_EQ(alertText(), sentence(texts().historyShortened));
        dismissAlert();
    }
    const Ref<App_WarningDialog> question = findShown<App_WarningDialog>();
    ASSERT_TRUE(question) << "the tile added during the write was not asked about";
    click(question->buttonArray().at(1));
    advance(300ms);
    ASSERT_FALSE(windowClosed());

    requestClose();
    ASSERT_TRUE(isShown(question));
    click(question->buttonArray().at(2));
    advance(300ms);
    const Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog);
    // A file under the name that the new folder's dialog suggests keeps the folder from being made.
    ASSERT_TRUE(XMLUtilMobile::documentsDir().resolvePath("NewFolder").writeText(""));
    click(findIf<Button1>([](const Ref<Button1>& button) { return button->labelText() == "+"; }, dialog));
    advance(300ms);
    key(KeyCode::ENTER);
    advance(300ms);
    ASSERT_TRUE(alert()) << "the folder that was not made was not told";
    dismissAlert();
    EXPECT_FALSE(isShown(question)) << "the close was asked again over the save dialog";
    ASSERT_TRUE(isShown(dialog));
    saveNamed(dialog, "second");
    ASSERT_TRUE(saved("second"));
    EXPECT_TRUE(windowClosed()) << "the answer Save did not close the window once the file was written";
}

} // namespace
} // namespace velmora
