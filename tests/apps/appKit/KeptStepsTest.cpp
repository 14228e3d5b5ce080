#include "apps/appKit/history/documents/KeptSteps.h"

#include <gtest/gtest.h>

// The states a document keeps are chosen from what each adds, without a trial document: the most about the current
// one that fit, the oldest left out first and then the furthest ahead, and a state written whole is reckoned seldom.

namespace velmora {
namespace {

/// Each step adds 100 bytes; a state written whole weighs 1,000 bytes and, in a case, `growth` more for each position.
constexpr std::size_t STEP = 100;
constexpr std::size_t WHOLE = 1000;
/// What the budget leaves beyond the spaces between states.
constexpr std::size_t SPACES = 128;

struct Case {
    const char* what;
    std::size_t count;
    std::size_t current;
    std::size_t steps;
    std::size_t growth;
    std::optional<KeptSteps> kept;
};

TEST(KeptSteps, AreTheMostAboutTheCurrentOneThatFitTheOldestLeftOutFirst)
{
    const Case cases[] = {
        {"everything fits", 10, 9, 20, 0, KeptSteps{0, 10}},
        {"the oldest go", 10, 9, 5, 0, KeptSteps{4, 10}},
        {"heavier boards further on keep fewer", 10, 9, 5, 50, KeptSteps{8, 10}},
        {"then the furthest ahead", 10, 2, 5, 0, KeptSteps{2, 8}},
        {"undone to the first state", 10, 0, 5, 0, KeptSteps{0, 6}},
        {"the current state alone fits", 10, 4, 0, 0, KeptSteps{4, 5}},
    };
    for (const Case& c : cases) {
        DocumentCosts costs{.steps = std::vector<XML::Reckoning>(c.count, {.bytes = STEP}), .current = c.current};
        costs.steps[0] = {.bytes = WHOLE};
        // Room for the current board and that many steps.
        const DocumentBudget budget{
            .memory = WHOLE + c.steps * STEP + SPACES, .bytes = SIZE_MAX, .nodes = SIZE_MAX, .states = SIZE_MAX};
        int wholesAsked = 0;
        const auto whole = [&](std::size_t position) {
            ++wholesAsked;
            return XML::Reckoning{.bytes = WHOLE + c.growth * position};
        };
        EXPECT_EQ(chooseKeptSteps(costs, budget, whole), c.kept) << c.what;
        EXPECT_LE(wholesAsked, 4) << c.what;
    }
}

/// A document fits when either reckoning of it does, as reading lets it through: the plain one of its text alone, or
/// the one with what its reader holds.
TEST(KeptSteps, AreAllWhenEitherReckoningFits)
{
    // Each step is 100 bytes of one element: 400 bytes by the plain reckoning, 100 + 200 + `held` with what is held.
    struct Reckoned {
        const char* what;
        std::size_t held;
        std::size_t memory;
        std::optional<KeptSteps> kept;
    };
    const Reckoned cases[] = {
        {"the plain reckoning fits", 500, 4000 + SPACES, KeptSteps{0, 10}},
        {"the one with what is held fits", 0, 3000 + SPACES, KeptSteps{0, 10}},
        {"neither fits", 500, 3000 + SPACES, KeptSteps{3, 10}},
    };
    for (const Reckoned& c : cases) {
        const XML::Reckoning step{.bytes = STEP, .nodes = 1, .nodeBytes = 200, .heldBytes = c.held};
        const DocumentCosts costs{.steps = std::vector<XML::Reckoning>(10, step), .current = 9};
        const DocumentBudget budget{.memory = c.memory, .bytes = SIZE_MAX, .nodes = SIZE_MAX, .states = SIZE_MAX};
        EXPECT_EQ(chooseKeptSteps(costs, budget, [&](std::size_t) { return step; }), c.kept) << c.what;
    }
}

TEST(KeptSteps, AreNoneWhenTheCurrentStateAloneDoesNotFit)
{
    DocumentCosts costs{.steps = std::vector<XML::Reckoning>(5, {.bytes = STEP}), .current = 3};
    costs.steps[0] = {.bytes = WHOLE};
    const DocumentBudget budget{.memory = WHOLE, .bytes = SIZE_MAX, .nodes = SIZE_MAX, .states = SIZE_MAX};
    EXPECT_EQ(chooseKeptSteps(costs, budget, [](std::size_t) { return XML::Reckoning{.bytes = WHOLE}; }), std::nullopt);
}

TEST(KeptSteps, KeepNoMoreStatesThanADocumentHolds)
{
    DocumentCosts costs{.steps = std::vector<XML::Reckoning>(50, {.bytes = 1}), .current = 49};
    const DocumentBudget budget{.memory = SIZE_MAX / 2, .bytes = SIZE_MAX, .nodes = SIZE_MAX, .states = 20};
    EXPECT_EQ(chooseKeptSteps(costs, budget, [](std::size_t) { return XML::Reckoning{.bytes = 1}; }),
              (KeptSteps{30, 50}));
}

} // namespace
} // namespace velmora
