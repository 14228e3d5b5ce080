#include "core/utils/SharedSequence.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <vector>

// A shared sequence holds what a `std::vector` given the same changes holds, whatever versions are kept of it, and
// tells apart two versions by what they do not share.

namespace velmora {
namespace {

using Sequence = SharedSequence<int>;

std::vector<int> itemsOf(const Sequence& sequence)
{
    return {sequence.begin(), sequence.end()};
}

std::vector<std::size_t> differences(const Sequence& first, const Sequence& second)
{
    std::vector<std::size_t> visited;
    Sequence::forEachDifference(first, second, [&](std::size_t index) { visited.push_back(index); });
    return visited;
}

/// Every index where the two differ is visited, each once, in order, and none at or past the shorter.
void expectDifferencesCovered(const Sequence& first, const std::vector<int>& firstItems, const Sequence& second,
                              const std::vector<int>& secondItems)
{
    const std::vector<std::size_t> visited = differences(first, second);
    ASSERT_TRUE(std::ranges::is_sorted(visited));
    ASSERT_EQ(std::set<std::size_t>(visited.begin(), visited.end()).size(), visited.size());
    const std::set<std::size_t> seen(visited.begin(), visited.end());
    const std::size_t common = std::min(firstItems.size(), secondItems.size());
    ASSERT_TRUE(visited.empty() || visited.back() < common);
    for (std::size_t index = 0; index < common; ++index) {
        if (firstItems[index] != secondItems[index]) {
            ASSERT_TRUE(seen.contains(index)) << "index " << index;
        }
    }
}

TEST(SharedSequence, HoldsWhatAVectorHoldsThroughEveryKindOfChangeAndEveryKeptVersion)
{
    std::mt19937 random(3);
    const auto below = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    Sequence sequence;
    std::vector<int> expected;
    std::vector<std::pair<Sequence, std::vector<int>>> versions;
    for (int step = 0; step < 30'000; ++step) {
        const std::size_t kind = below(100);
        const int item = step;
        if (kind < 30) {
            sequence.push_back(item);
            expected.push_back(item);
        } else if (kind < 50 && !expected.empty()) {
            const std::size_t at = below(expected.size());
            sequence.set(at, item);
            expected[at] = item;
        } else if (kind < 70) {
            const std::size_t at = below(expected.size() + 1);
            sequence.insert(at, item);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), item);
        } else if (kind < 90 && !expected.empty()) {
            const std::size_t at = below(expected.size());
            sequence.erase(at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (kind < 92) {
            const std::size_t count = expected.size() + below(200) - std::min<std::size_t>(expected.size(), 100);
            sequence.resize(count);
            expected.resize(count);
        } else if (kind < 94 && !expected.empty()) {
            // A raise: one item from anywhere to the end.
            const std::size_t from = below(expected.size());
            const int raised = sequence[from];
            sequence.erase(from);
            sequence.push_back(raised);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
            expected.push_back(raised);
        }
        ASSERT_EQ(sequence.size(), expected.size()) << "step " << step;
        if (step % 97 == 0) {
            ASSERT_EQ(itemsOf(sequence), expected) << "step " << step;
            for (std::size_t probe = 0; probe < expected.size(); probe += 1 + below(40))
                ASSERT_EQ(sequence[probe], expected[probe]);
            versions.emplace_back(sequence, expected);
        }
    }
    // Long enough for more than one level of branches.
    ASSERT_GT(expected.size(), 32u * 32u * 4u);
    for (std::size_t index = 0; index < versions.size(); ++index) {
        const auto& [version, items] = versions[index];
        ASSERT_EQ(itemsOf(version), items) << "version " << index;
        if (index > 0)
            expectDifferencesCovered(versions[index - 1].first, versions[index - 1].second, version, items);
    }
}

/// Every item, read through `[]`, which finds each by its place, as every change does.
void expectEveryPlace(const Sequence& sequence, const std::vector<int>& expected, int round)
{
    ASSERT_EQ(sequence.size(), expected.size()) << "round " << round;
    for (std::size_t index = 0; index < expected.size(); ++index)
        ASSERT_EQ(sequence[index], expected[index]) << "round " << round << ", place " << index;
}

// Sequences as building and appending leave them, whose children all hold as many items but the last, then changed
// a little at a random place: each change must leave every place found where it is, in the changed sequence and in
// the version it was copied from.
TEST(SharedSequence, FindsEveryPlaceAfterAFewChangesToASequenceBuiltOrAppended)
{
    std::mt19937 random(11);
    const auto below = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<int> expected(32 * 32 * 2 + below(32 * 32 * 2));
        std::iota(expected.begin(), expected.end(), 0);
        Sequence built(expected);
        if (round % 2 == 1) {
            built = Sequence();
            for (const int item : expected)
                built.push_back(item);
        }
        Sequence sequence = built;
        for (int change = 0; change < 1 + static_cast<int>(below(3)); ++change) {
            const std::size_t kind = below(3);
            const int item = -round - 1;
            if (kind == 0) {
                const std::size_t at = below(expected.size() + 1);
                sequence.insert(at, item);
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), item);
            } else if (kind == 1) {
                const std::size_t at = below(expected.size());
                sequence.erase(at);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                const std::size_t from = below(expected.size());
                sequence.erase(from);
                sequence.push_back(expected[from]);
                expected.push_back(expected[from]);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
            }
            expectEveryPlace(sequence, expected, round);
        }
        for (std::size_t index = 0; index < built.size(); ++index)
            ASSERT_EQ(built[index], static_cast<int>(index)) << "round " << round << ", the version copied from";
    }
}

TEST(SharedSequence, VersionsShareWhatTheirChangesLeftAlone)
{
    std::vector<int> items(5000);
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index] = static_cast<int>(index);
    const Sequence whole(items);
    EXPECT_TRUE(differences(whole, Sequence(items, whole, std::equal_to<>())).empty());
    EXPECT_EQ(differences(whole, Sequence(items)).size(), items.size());

    Sequence moved = whole;
    moved.set(2500, -1);
    EXPECT_EQ(whole[2500], 2500);
    const std::vector<std::size_t> one = differences(whole, moved);
    EXPECT_LE(one.size(), 32u);
    EXPECT_TRUE(std::ranges::find(one, 2500) != one.end());
    // A leaf and the path to it.
    EXPECT_LE(Sequence::nodesOfItsOwn(moved, whole), 3u);

    // A raise shifts every item above it, but the versions still share the nodes below it.
    Sequence raised = whole;
    raised.erase(4000);
    raised.push_back(4000);
    EXPECT_EQ(whole[4000], 4000);
    EXPECT_EQ(raised[4000], 4001);
    EXPECT_EQ(raised[4999], 4000);
    const std::vector<std::size_t> shifted = differences(whole, raised);
    ASSERT_FALSE(shifted.empty());
    EXPECT_GE(shifted.front(), 4000u - 32u);
    EXPECT_LE(Sequence::nodesOfItsOwn(raised, whole), 6u);
}

TEST(SharedSequence, RefusesPlacesOutsideIt)
{
    Sequence sequence(std::vector<int>{1, 2, 3});
    EXPECT_THROW(sequence.set(3, 0), std::out_of_range);
    EXPECT_THROW(sequence.insert(4, 0), std::out_of_range);
    EXPECT_THROW(sequence.erase(3), std::out_of_range);
    EXPECT_THROW(Sequence().set(0, 0), std::out_of_range);
    EXPECT_EQ(itemsOf(sequence), (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace velmora
