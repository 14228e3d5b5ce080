#include "core/utils/HeldRecords.h"
#include "core/utils/ObjectUtil.h"
#include "core/utils/XMLMapping.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// An element of a board: its ID, its place across and its depth.
struct Piece {
    int id;
    int x;
};

using Board = std::vector<Piece>;

List listOf(const Board& board)
{
    List records;
    for (std::size_t place = 0; place < board.size(); ++place)
        records.push(Record{{"x", board[place].x}, {"ID", board[place].id}, {"childIndex", static_cast<int>(place)}});
    return records;
}

/// The states of the boards, the first whole and each later one as a step from the one before, as a save writes them.
std::vector<Record> statesOf(const std::vector<Board>& boards)
{
    std::vector<Record> states;
    for (std::size_t at = 0; at < boards.size(); ++at) {
        const Value elements =
            at == 0 ? Value(listOf(boards[0])) : ObjectUtil::diff(listOf(boards[at - 1]), listOf(boards[at]));
        states.push_back(Record{{"description", "step"}, {"objectCollectionsArray", elements}});
    }
    return states;
}

struct Case {
    const char* what;
    std::vector<Board> boards;
    /// The records of its own that each state after the first holds.
    std::vector<std::size_t> held;
};

const Board ABC = {{1, 10}, {2, 20}, {3, 30}};

TEST(HeldRecords, AStepHoldsTheRecordsOfTheElementsWhosePropertiesItChanged)
{
    const Case cases[] = {
        {"a raise", {ABC, {{2, 20}, {3, 30}, {1, 10}}}, {0}},
        {"a raise and a move", {ABC, {{2, 20}, {3, 30}, {1, 15}}}, {1}},
        {"a move of the whole board", {ABC, {{1, 11}, {2, 21}, {3, 31}}}, {3}},
        {"a move and its undoing", {ABC, {{1, 11}, {2, 20}, {3, 30}}, ABC}, {1, 1}},
        {"a removal below", {ABC, {{2, 20}, {3, 30}}}, {0}},
        {"an element added", {ABC, {{1, 10}, {2, 20}, {3, 30}, {4, 40}}}, {1}},
        {"one that left and came back", {ABC, {{1, 10}, {2, 20}}, ABC}, {0, 1}},
        {"a board emptied and filled", {ABC, {}, ABC}, {0, 3}},
        {"a swap", {ABC, {{3, 30}, {2, 20}, {1, 10}}}, {0}},
    };
    for (const auto& [what, boards, held] : cases) {
        HeldRecords records;
        const std::vector<Record> states = statesOf(boards);
        EXPECT_EQ(records.next(states[0]).records, boards[0].size()) << what;
        std::vector<std::size_t> counted;
        for (std::size_t at = 1; at < states.size(); ++at)
            counted.push_back(records.next(states[at]).records);
        EXPECT_EQ(counted, held) << what;
    }
}

/// Reading copies each run of places that a step changes a record in, and one where it only moves or removes.
TEST(HeldRecords, AStepHoldsTheRunsOfPlacesThatItsRecordsOfItsOwnLieIn)
{
    constexpr int PIECES = 2 * HeldRecords::PLACES_A_RUN;
    Board board;
    for (int piece = 0; piece < PIECES; ++piece)
        board.push_back({piece, 10 * piece});
    const auto moved = [&](std::initializer_list<std::size_t> places) {
        Board after = board;
        for (const std::size_t place : places)
            after[place].x += 1;
        return after;
    };
    Board removed = board;
    removed.erase(removed.begin() + 3);
    const struct {
        const char* what;
        Board after;
        std::size_t runs;
    } cases[] = {
        {"nothing", board, 0},
        {"two in one run", moved({0, 1}), 1},
        {"one in each run", moved({0, HeldRecords::PLACES_A_RUN}), 2},
        {"a removal", removed, 1},
    };
    for (const auto& [what, after, runs] : cases) {
        HeldRecords records;
        const std::vector<Record> states = statesOf({board, after});
        EXPECT_EQ(records.next(states[0]).runs, 2u) << what;
        EXPECT_EQ(records.next(states[1]).runs, runs) << what;
    }
}

/// The states of a few boards as a save writes them, and the records of their own that they hold.
struct SavedStates {
    List list;
    std::size_t records = 0;
    std::size_t bytes = 0;
};

SavedStates savedStates()
{
    const std::vector<Board> boards = {ABC, {{2, 20}, {3, 30}, {1, 15}}, {{2, 20}}, {{2, 21}, {1, 15}}};
    HeldRecords counted;
    SavedStates saved;
    for (const Record& state : statesOf(boards)) {
        const HeldRecords::Own own = counted.next(state);
        saved.records += own.records;
        saved.bytes += own.bytes();
        saved.list.push(state);
    }
    return saved;
}

std::string documentOf(const Record& fields)
{
    return XMLMapping::obj2xml("lesson", fields).toXMLString();
}

/// The text with `added` put in after the first `after`.
std::string with(std::string text, std::string_view after, std::string_view added)
{
    return text.insert(text.find(after) + after.size(), added);
}

TEST(HeldRecords, TheTextOfADocumentHoldsWhatItsStatesCountedWhenSaved)
{
    const SavedStates saved = savedStates();
    ASSERT_EQ(saved.records, 3 + 1 + 0 + 2);
    const std::string document = documentOf({{"version", "1"}, {"stateArray", saved.list}});
    EXPECT_EQ(HeldRecords::heldBytesOf(document), saved.bytes);
}

/// Reading rebuilds the settings whole at each step that changes them, and holds them as long as their step.
TEST(HeldRecords, TheSettingsOfTheFirstStateAndOfEachStepThatChangesThemAreHeldWhole)
{
    const Record settings{{"zoom", 12}, {"alpha", 0.8}, {"grid", false}};
    const Value unchanged[] = {Value(), Value::null(), Record(), Value("")};
    HeldRecords counted;
    List list;
    const auto next = [&](const Value& given) {
        Record state{{"description", "step"}};
        if (!given.isAbsent())
            state.set("settings", given);
        list.push(state);
        return counted.next(state).settingsFields;
    };
    EXPECT_EQ(next(settings), settings.size());
    EXPECT_EQ(next(ObjectUtil::diff(settings, Record{{"zoom", 16}, {"alpha", 0.8}, {"grid", false}})), settings.size());
    for (const Value& none : unchanged)
        EXPECT_EQ(next(none), 0u) << none.toText();
    const std::string document = documentOf({{"stateArray", list}});
    EXPECT_EQ(HeldRecords::heldBytesOf(document), 2 * settings.size() * HeldRecords::SETTINGS_FIELD_COST);

    // Settings that gained a field since the first state, as those of a lesson opened from an older document do, are
    // read with it from a later state kept first.
    HeldRecords saved;
    EXPECT_EQ(saved.next(Record{{"settings", Record{{"zoom", 12}}}}).settingsFields, 1u);
    saved.settingsOfNextHave(settings.size());
    EXPECT_EQ(saved.next(Record{{"settings", Record{{"zoom", 16}}}}).settingsFields, settings.size());
}

/// The states are counted as reading takes them, whatever else the lists hold; where the text does not tell what
/// reading takes, the count says nothing, so that the most a document may hold is reckoned for it.
TEST(HeldRecords, ATextIsCountedByTheStatesThatReadingTakesFromIt)
{
    const SavedStates saved = savedStates();
    const std::string document = documentOf({{"version", "1"}, {"stateArray", saved.list}});
    const std::size_t held = saved.bytes;
    const std::string_view list = "<stateArray>";
    const std::string earlierList =
        XMLMapping::obj2xml(
            "lesson",
            Record{{"stateArray", List{Record{{"objectCollectionsArray", listOf({{1, 11}, {2, 21}, {3, 31}})}}}}})
            .children.front()
            .toXMLString();
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::size_t> held;
    };
    const Case cases[] = {
        {"an empty state first", with(document, list, "<_0stateArray/>"), held},
        {"a state of nothing but a comment first", with(document, list, "<_0stateArray><!-- --></_0stateArray>"), held},
        {"an item that is no state", with(document, list, "<note>1</note>"), held},
        {"a quoted end of a tag in the first state", with(document, "<_0stateArray", " note=\"/>\""), held},
        {"an earlier list of the same name", with(document, "<lesson>", earlierList), held},
        {"an empty list of undone steps, which reading takes", with(document, "<lesson>", "<undoArray/>"), 0},
        {"states placed by the numbers in their names",
         "<lesson><stateArray><_1><description>b</description></_1><_0><description>a</description></_0></stateArray>"
         "</lesson>",
         std::nullopt},
        {"a state that is not well formed alone", with(document, list, "<_0stateArray><a></b></_0stateArray>"),
         std::nullopt},
    };
    for (const auto& [what, text, expected] : cases)
        EXPECT_EQ(HeldRecords::heldBytesOf(text), expected) << what << "\n" << text;
}

} // namespace
} // namespace velmora
