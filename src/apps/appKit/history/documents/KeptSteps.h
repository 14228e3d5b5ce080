#pragma once

#include "platform/xml/XML.h"

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

/// The states of a history that a document keeps: those from `first` up to `end`, in the order a save writes them,
/// the current one among them.
struct KeptSteps {
    std::size_t first = 0;
    std::size_t end = 0;

    std::size_t count() const { return end - first; }
    bool operator==(const KeptSteps&) const = default;
};

/// What a document may hold, as reading reckons it: its memory by the rule that reading lets documents through.
struct DocumentBudget {
    std::size_t memory = 0;
    std::size_t bytes = 0;
    std::size_t nodes = 0;
    std::size_t states = 0;

    /// What the documents of this program may hold now.
    static DocumentBudget ofDocuments();
    bool admits(const XML::Reckoning& reckoning, std::size_t stateCount) const;
};

/// What each part of a document adds to it, each state reckoned once as the save writes it after the one before.
struct DocumentCosts {
    /// Everything but the states.
    XML::Reckoning rest;
    /// State 0 whole, then each state as a step from the one before it.
    std::vector<XML::Reckoning> steps;
    /// The position of the current state.
    std::size_t current = 0;
};

/// Reckons the state at a position written whole, as the first state kept. It costs a board, so it is asked seldom.
using WholeStateReckoning = std::function<XML::Reckoning(std::size_t position)>;

/// The most states about the current one that the budget lets a document keep, from the sums of what each adds. The
/// oldest are left out first; when the states ahead of the current one are what does not fit, the furthest of them.
/// None when the current state alone does not fit.
std::optional<KeptSteps> chooseKeptSteps(const DocumentCosts& costs, const DocumentBudget& budget,
                                         const WholeStateReckoning& whole);

} // namespace velmora
