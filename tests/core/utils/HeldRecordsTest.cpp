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
        EXPECT_EQ(records.next(states[0]), boards[0].size()) << what;
        std::vector<std::size_t> counted;
        for (std::size_t at = 1; at < states.size(); ++at)
            counted.push_back(records.next(states[at]));
        EXPECT_EQ(counted, held) << what;
    }
}

TEST(HeldRecords, TheTextOfADocumentHoldsWhatItsStatesCountedWhenSaved)
{
    const std::vector<Board> boards = {ABC, {{2, 20}, {3, 30}, {1, 15}}, {{2, 20}}, {{2, 21}, {1, 15}}};
    const std::vector<Record> states = statesOf(boards);
    HeldRecords counted;
    std::size_t held = 0;
    List list;
    for (const Record& state : states) {
        held += counted.next(state);
        list.push(state);
    }
    ASSERT_EQ(held, 3 + 1 + 0 + 2);
    const std::string document =
        XMLMapping::obj2xml("lesson", Record{{"version", "1"}, {"stateArray", list}}).toXMLString();
    EXPECT_EQ(HeldRecords::heldBytesOf(document), held * HeldRecords::RECORD_COST);
}

} // namespace
} // namespace velmora
