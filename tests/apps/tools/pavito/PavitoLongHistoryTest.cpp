#include "apps/appKit/history/App_History.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/utils/XMLMapping.h"
#include "core/utils/XMLUtil.h"
#include "platform/events/KeyCode.h"
#include "tests/apps/tools/DocumentRoad.h"
#include "tests/apps/tools/pavito/PavitoRoad.h"

#include <random>
#include <set>

// Entries share the states of the tiles that their steps left alone. A long lesson of drags out of the drawer,
// single moves that raise a tile to the top and moves of the whole selected board shows, at every undo and redo,
// exactly the board it showed when the step was made; and so does the document that a save writes, once reopened.

namespace velmora {
namespace {

constexpr int STEPS = 36;
constexpr int FIRST_TILES = 5;

class PavitoLongHistory : public PavitoRoad<DocumentRoad> {
protected:
    /// Every tile from the bottom up, as its history record describes it, but for the ID that a reopen renumbers and
    /// the pixels that the grid derives from its cell.
    std::string board() const
    {
        std::string text;
        for (const Ref<Pavito_Tile>& tile : tiles()) {
            Record record = tile->getHistoryObject().copy();
            for (const std::string_view derived : {"ID", "x", "y"})
                record.erase(derived);
            text += XMLMapping::obj2xml("tile", record).toXMLString();
        }
        return text;
    }

    Point freeCell(std::mt19937& random)
    {
        for (;;) {
            const int column = std::uniform_int_distribution(1, 14)(random);
            const int row = std::uniform_int_distribution(1, 6)(random);
            if (taken.insert({column, row}).second)
                return cell(column, row);
        }
    }

    /// The board after the entry that a step makes, once the step has settled; a drag that lands nowhere makes none.
    void noteEntry(std::vector<std::string>& boards)
    {
        const auto entries = [this] { return app->appHistory()->historyArray().size(); };
        if (!advanceUntil([&] { return entries() > boards.size(); }, 2s))
            return;
        advance(300ms);
        ASSERT_EQ(entries(), boards.size() + 1) << testing::PrintToString(descriptions());
        boards.push_back(board());
    }

    /// The lesson, one step at a time; the board at each entry.
    std::vector<std::string> makeLesson()
    {
        std::mt19937 random(11);
        std::vector<std::string> boards{board()};
        EXPECT_EQ(app->appHistory()->historyArray().size(), 1u);
        for (int index = 0; index < FIRST_TILES; ++index) {
            drag(cloner(index), freeCell(random), {}, 8);
            advance(300ms);
            noteEntry(boards);
        }
        for (int step = 0; step < STEPS; ++step) {
            const int kind = std::uniform_int_distribution(0, 9)(random);
            const std::vector<Ref<Pavito_Tile>> placed = tiles();
            if (kind < 6) {
                // A tile from the middle of the stack comes to the top.
                drag(placed[placed.size() / 3]->getBounds(stage()).centre(), freeCell(random), {}, 8);
            } else if (kind < 8) {
                drag(cloner(step % 6), freeCell(random), {}, 8);
            } else {
                key(KeyCode::A, {.ctrl = true});
                noteEntry(boards);
                // Dragging one tile of the selection moves the whole board a row down.
                const Point from = placed.front()->getBounds(stage()).centre();
                drag(from, {from.x, from.y + app->tileWorkspace()->ctGrid()->cellHeight()}, {}, 8);
                std::set<std::pair<int, int>> lower;
                for (const auto& [column, row] : taken)
                    lower.insert({column, row + 1});
                taken = lower;
                noteEntry(boards);
                app->deselectAll(true);
                continue;
            }
            advance(300ms);
            noteEntry(boards);
        }
        return boards;
    }

    /// Undoes to the first entry and redoes to the last, checking every board on the way.
    void walkBothWays(const std::vector<std::string>& boards)
    {
        const std::size_t last = boards.size() - 1;
        ASSERT_EQ(board(), boards[last]);
        for (std::size_t entry = last; entry > 0; --entry) {
            undo();
            ASSERT_EQ(board(), boards[entry - 1]) << "undone to entry " << entry - 1;
        }
        for (std::size_t entry = 1; entry <= last; ++entry) {
            redo();
            ASSERT_EQ(board(), boards[entry]) << "redone to entry " << entry;
        }
    }

    std::set<std::pair<int, int>> taken;
};

TEST_F(PavitoLongHistory, UndoAndRedoShowEveryBoardOfTheLessonAsItWasMadeBeforeAndAfterASaveAndAReopen)
{
    const std::vector<std::string> boards = makeLesson();
    ASSERT_GE(boards.size(), static_cast<std::size_t>(STEPS));
    walkBothWays(boards);
    saveAs("longLesson");
    startAgain();
    openOrImport("longLesson", false);
    walkBothWays(boards);
}

/// A new step after undoing half the lesson starts from the board that undo showed, and no board that the branch
/// discarded, nor any of those before it, changes through the states that the entries share.
TEST_F(PavitoLongHistory, StepsMadeAfterUndoingHalfTheLessonBranchFromTheBoardShown)
{
    std::vector<std::string> boards = makeLesson();
    const std::size_t kept = boards.size() / 2;
    while (boards.size() > kept) {
        undo();
        boards.pop_back();
        ASSERT_EQ(board(), boards.back());
    }
    taken.clear();
    for (const Ref<Pavito_Tile>& tile : tiles())
        taken.insert({static_cast<int>(tile->gridX()), static_cast<int>(tile->gridY())});
    std::mt19937 random(5);
    const auto stepMade = [&](std::size_t entriesBefore) {
        ASSERT_TRUE(advanceUntil([&] { return app->appHistory()->historyArray().size() > entriesBefore; }, 2s));
        advance(300ms);
        boards.push_back(board());
    };
    for (int step = 0; step < 6; ++step) {
        const std::size_t entries = app->appHistory()->historyArray().size();
        const std::vector<Ref<Pavito_Tile>> placed = tiles();
        if (step % 2 == 0)
            drag(placed.front()->getBounds(stage()).centre(), freeCell(random), {}, 8);
        else
            drag(cloner(step % 6), freeCell(random), {}, 8);
        stepMade(entries);
    }
    walkBothWays(boards);
    saveAs("branchedLesson");
    startAgain();
    openOrImport("branchedLesson", false);
    walkBothWays(boards);
}

/// Copies and recycles come back, at every undo and redo, on the places of the stack where they were made, among
/// raises of tiles from the bottom and the middle; and so do they once the lesson is saved and reopened.
TEST_F(PavitoLongHistory, CopiesAndRecyclesAmongRaisesKeepTheirPlacesInTheStack)
{
    std::mt19937 random(23);
    std::vector<std::string> boards{board()};
    for (int index = 0; index < 6; ++index) {
        drag(cloner(index), freeCell(random), {}, 8);
        noteEntry(boards);
    }
    const auto tileAt = [this](std::size_t place) { return tiles()[place]->getBounds(stage()).centre(); };
    const auto raise = [&](std::size_t place) {
        drag(tileAt(place), freeCell(random), {}, 8);
        noteEntry(boards);
    };
    const auto select = [&](std::initializer_list<std::size_t> places) {
        std::vector<Point> points;
        for (const std::size_t place : places)
            points.push_back(tileAt(place));
        for (const Point& point : points) {
            click(point);
            noteEntry(boards);
        }
    };
    raise(1);
    select({0, 3});
    click(app->multiSelector()->copyButton());
    noteEntry(boards);
    app->deselectAll(true);
    noteEntry(boards);
    raise(2);
    select({1, 4, 6});
    app->recycleSelected();
    noteEntry(boards);
    raise(0);
    select({2});
    click(app->multiSelector()->copyButton());
    noteEntry(boards);
    raise(3);
    ASSERT_GE(boards.size(), 20u) << testing::PrintToString(descriptions());
    walkBothWays(boards);
    saveAs("copiedLesson");
    startAgain();
    openOrImport("copiedLesson", false);
    walkBothWays(boards);
}

/// A press raises its tile to the top of the stack, and so shifts the place of every tile that lay above it. Over a
/// crowded board, each entry of such a drag holds no more states of its own than a move that raises nothing would:
/// the tile's state moves to the top and those above its old place stay shared, as they do once the lesson is saved
/// and reopened; and undo and redo show every board as it was made.
TEST_F(PavitoLongHistory, RaisedDragsOverACrowdedBoardKeepOnlyWhatTheyMoved)
{
    app->toolSettings()->setMultiplier(100);
    app->tileWorkspace()->addTileFromPosition(1);
    advance(300ms);
    // The first block goes aside, where the blocks that follow leave it within reach.
    key(KeyCode::A, {.ctrl = true});
    advance(300ms);
    const Point from = tiles().front()->getBounds(stage()).centre();
    drag(from, {from.x + 12 * app->tileWorkspace()->ctGrid()->cellWidth(), from.y}, {}, 8);
    advance(300ms);
    app->deselectAll(true);
    for (unsigned block = 1; block < 6; ++block) {
        app->tileWorkspace()->addTileFromPosition(block + 1);
        advance(50ms);
    }
    app->toolSettings()->setMultiplier(1);
    advance(300ms);
    const std::size_t crowd = tiles().size();
    ASSERT_GE(crowd, 600u);
    std::vector<std::string> boards(app->appHistory()->historyArray().size());
    boards.back() = board();
    const auto snapshotOf = [this](std::size_t entry) {
        return *app->appHistory()->historyArray()[entry]->objectCollectionsArray;
    };
    std::vector<std::size_t> raisedEntries;
    std::mt19937 random(17);
    for (int step = 0; step < 8; ++step) {
        // The lowest tile that the pointer can reach, so that the raise shifts nearly the whole stack.
        const std::vector<Ref<Pavito_Tile>> placed = tiles();
        const auto reachable = std::ranges::find_if(placed, [this](const Ref<Pavito_Tile>& tile) {
            const Ref<InteractiveObject> target = stage()->pointerTargetAt(tile->getBounds(stage()).centre());
            return target && tile->contains(target);
        });
        ASSERT_NE(reachable, placed.end());
        ASSERT_LT(reachable - placed.begin(), static_cast<std::ptrdiff_t>(crowd / 2));
        drag((*reachable)->getBounds(stage()).centre(), freeCell(random), {}, 8);
        noteEntry(boards);
        ASSERT_EQ(tiles().back(), *reachable) << "the press did not raise the tile";
        raisedEntries.push_back(boards.size() - 1);
    }
    const auto expectShared = [&](const std::string& when) {
        for (const std::size_t entry : raisedEntries) {
            EXPECT_LE(ElementSnapshot::nodesOfItsOwn(snapshotOf(entry), snapshotOf(entry - 1)), 6u)
                << "entry " << entry << " " << when;
        }
    };
    const std::size_t crowded = raisedEntries.front() - 1;
    const auto walkTheDrags = [&] {
        for (std::size_t entry = boards.size() - 1; entry > crowded; --entry) {
            undo();
            ASSERT_EQ(board(), boards[entry - 1]) << "undone to entry " << entry - 1;
        }
        for (std::size_t entry = crowded + 1; entry < boards.size(); ++entry) {
            redo();
            ASSERT_EQ(board(), boards[entry]) << "redone to entry " << entry;
        }
    };
    expectShared("as made");
    walkTheDrags();
    saveAs("raisedLesson");
    startAgain();
    openOrImport("raisedLesson", false);
    ASSERT_EQ(board(), boards.back());
    walkTheDrags();
    expectShared("after a reopen");
}

/// Tiles from the drawer in blocks of a hundred, and moves of the whole board, until a document of the whole history
/// would be beyond what reading takes.
class PavitoLessonPastTheLimit : public PavitoLongHistory {
protected:
    static constexpr int TILES = 2000;
    static constexpr int MOVES = 260;

    /// Each tile's cell, from the bottom up.
    std::vector<std::pair<double, double>> cells() const
    {
        std::vector<std::pair<double, double>> found;
        for (const Ref<Pavito_Tile>& tile : tiles())
            found.emplace_back(tile->gridX(), tile->gridY());
        return found;
    }

    /// The cells at each entry.
    std::vector<std::vector<std::pair<double, double>>> makeLongLesson()
    {
        app->toolSettings()->setMultiplier(100);
        for (unsigned block = 0; block < TILES / 100; ++block) {
            app->tileWorkspace()->addTileFromPosition(block % 6 + 1);
            advance(50ms);
        }
        advance(300ms);
        std::vector<std::vector<std::pair<double, double>>> boards(app->appHistory()->historyArray().size());
        boards.back() = cells();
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

    Ref<AlertDialog> alert() const { return findShown<AlertDialog>(); }
};

TEST_F(PavitoLessonPastTheLimit, SavesTheBoardWithAsManyRecentStepsAsOpenAgainAndSaysSoOnceWritten)
{
    const auto boards = makeLongLesson();
    const std::size_t entries = app->appHistory()->historyArray().size();
    ASSERT_FALSE(XMLUtil::isWithinLimits(app->appHistory()->buildDocument().toXMLString()))
        << "the lesson is not yet past what reading takes";

    key(KeyCode::S, {.ctrl = true});
    advance(500ms);
    EXPECT_FALSE(alert()) << "the sentence came before anything was written";
    const Ref<FileDialogBox1> dialog = shownFileDialog();
    ASSERT_TRUE(dialog) << "no save dialog";
    dialog->setInputText("pastTheLimit");
    click(find<SaveFileIcon1>(dialog));
    advanceUntil([this] { return static_cast<bool>(alert()); }, 30s);
    const Ref<AlertDialog> told = alert();
    ASSERT_TRUE(told) << "nothing says that steps were left out";
    EXPECT_THAT(find<TextField1>(told)->text(), testing::HasSubstr("oldest steps are folded into its first"));
    click(find<Button1>(told));
    advance(500ms);
    const std::size_t folded = app->appHistory()->foldedSteps();
    EXPECT_GT(folded, 0u);
    EXPECT_LT(folded, entries - 1);

    // A second save says nothing more.
    key(KeyCode::S, {.ctrl = true});
    advance(500ms);
    EXPECT_FALSE(alert());
    key(KeyCode::ESCAPE);
    advance(500ms);

    startAgain();
    openOrImport("pastTheLimit", false);
    ASSERT_FALSE(alert()) << "the saved lesson does not open";
    EXPECT_EQ(cells(), boards.back());
    EXPECT_EQ(app->appHistory()->historyArray().size(), entries - folded);
    for (std::size_t undone = 0; undone + 1 < entries - folded; ++undone) {
        app->appHistory()->undo();
        ASSERT_TRUE(advanceUntil([this] { return !app->statusArea()->visible(); }, 5s));
    }
    EXPECT_FALSE(app->undoRedoPanel()->undoButton()->buttonEnabled()) << "undo goes on past the first kept step";
    EXPECT_EQ(cells(), boards[folded]) << "undo does not go back to the first kept step";
}

/// More tiles than a document holds: no number of left-out steps makes the save possible.
TEST_F(PavitoLessonPastTheLimit, RefusesWorkTooMuchForADocumentWithoutSayingThatStepsWereLeftOut)
{
    app->toolSettings()->setMultiplier(100);
    for (int block = 0; block < 401; ++block)
        app->tileWorkspace()->addTileFromPosition(block % 6 + 1);
    advance(300ms);
    ASSERT_GT(tiles().size(), 40'000u);

    key(KeyCode::S, {.ctrl = true});
    advance(500ms);
    const Ref<AlertDialog> told = alert();
    ASSERT_TRUE(told) << "the save was not refused";
    const std::string text = find<TextField1>(told)->text();
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("oldest steps are folded"))) << text;
    EXPECT_EQ(text, "The lesson could not be saved.\n\nThis lesson has 40\u202F100 tiles; a document holds at most "
                    "40\u202F000.");
    EXPECT_EQ(app->appHistory()->foldedSteps(), 0u);
    EXPECT_FALSE(shownFileDialog()) << "a dialog for a save that cannot be written";
}

} // namespace
} // namespace velmora
