#include "apps/appKit/history/documents/KeptSteps.h"

#include "core/utils/XMLUtil.h"
#include "platform/files/File.h"

namespace velmora {
namespace {

/// What the reckoning of separate states leaves out of the document's: the spaces that the scan counts as text after
/// the list's opening tag, which are a handful.
constexpr std::size_t SPACES_BETWEEN_STATES = 64;
/// A state written whole seldom weighs what a guess from another says, and each try costs a board.
constexpr int MOST_WHOLE_STATES_TRIED = 8;

/// Sums of the steps, so that those of any stretch of states come at once.
class StepSums {
public:
    explicit StepSums(const std::vector<XML::Reckoning>& steps) : sums_(steps.size() + 1)
    {
        for (std::size_t position = 1; position < steps.size(); ++position)
            sums_[position + 1] = sums_[position] + steps[position];
    }

    /// The states after `first` up to `end`, each as a step.
    XML::Reckoning after(std::size_t first, std::size_t end) const { return sums_[end] - sums_[first + 1]; }

private:
    std::vector<XML::Reckoning> sums_;
};

/// The least position from `low` to `high` for which `admits` holds, which it then holds for every later one; past
/// `high` when none.
template <class Test>
std::size_t leastAdmitted(std::size_t low, std::size_t high, const Test& admits)
{
    std::size_t end = high + 1;
    while (low < end) {
        const std::size_t middle = low + (end - low) / 2;
        if (admits(middle))
            end = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

DocumentBudget DocumentBudget::ofDocuments()
{
    const XML::Limits& limits = XMLUtil::documentLimits();
    return {.memory = limits.memory,
            .bytes = File::MAX_SIZE,
            .nodes = XML::MAX_NODES,
            .states = limits.childrenOf("stateArray")};
}

bool DocumentBudget::admits(const XML::Reckoning& reckoning, std::size_t stateCount) const
{
    XML::Reckoning document = reckoning;
    document.textBytes += SPACES_BETWEEN_STATES;
    return document.fitsWithin(memory) && reckoning.bytes <= bytes && reckoning.nodes <= nodes && stateCount <= states;
}

std::optional<KeptSteps> chooseKeptSteps(const DocumentCosts& costs, const DocumentBudget& budget,
                                         const WholeStateReckoning& whole)
{
    const std::size_t count = costs.steps.size();
    const std::size_t current = costs.current;
    const StepSums sums(costs.steps);
    const auto admitted = [&](std::size_t first, std::size_t end, const XML::Reckoning& firstWhole) {
        return budget.admits(costs.rest + firstWhole + sums.after(first, end), end - first);
    };
    if (count == 0 || admitted(0, count, costs.steps[0]))
        return KeptSteps{0, count};

    const XML::Reckoning currentWhole = current == 0 ? costs.steps[0] : whole(current);
    if (!admitted(current, current + 1, currentWhole))
        return std::nullopt;
    // Each try guesses that the first state kept weighs as much as the last board written whole, until one fits.
    XML::Reckoning guess = currentWhole;
    std::optional<std::size_t> best;
    int tried = 0;
    for (; tried < MOST_WHOLE_STATES_TRIED && !best; ++tried) {
        const std::size_t first =
            leastAdmitted(1, current, [&](std::size_t position) { return admitted(position, count, guess); });
        if (first > current)
            break;
        guess = first == current ? currentWhole : whole(first);
        if (admitted(first, count, guess))
            best = first;
    }
    if (best) {
        // Earlier boards may be lighter: the rest of the tries halve the states between the earliest that an empty
        // board would allow and the one found.
        std::size_t low = leastAdmitted(1, *best, [&](std::size_t position) { return admitted(position, count, {}); });
        for (; tried < MOST_WHOLE_STATES_TRIED && low < *best; ++tried) {
            const std::size_t middle = low + (*best - low) / 2;
            if (admitted(middle, count, whole(middle)))
                best = middle;
            else
                low = middle + 1;
        }
        return KeptSteps{*best, count};
    }
    if (admitted(current, count, currentWhole))
        return KeptSteps{current, count};
    // Even with no step before the current one, the steps ahead of it are too many: the furthest go.
    const std::size_t tooFar =
        leastAdmitted(current + 1, count, [&](std::size_t end) { return !admitted(current, end, currentWhole); });
    return KeptSteps{current, tooFar - 1};
}

} // namespace velmora
