#pragma once

#include "core/utils/SharedSequence.h"
#include "platform/object/Value.h"

#include <vector>

namespace velmora {

class App_Element;

/// One element as a history entry remembers it.
struct ElementState {
    /// The element as it stands now.
    static ElementState of(const Ref<App_Element>& element);

    Ref<App_Element> childPointer;
    /// Kept beside the properties, so that raising one element does not give all the others a new record.
    int childIndex = 0;
    /// The element's `getHistoryObject`. Entries share these records, so never change one.
    Record properties;
};

/// Whether two states are the same objects: the same element, child index and shared record.
bool sameState(const ElementState& first, const ElementState& second);

/// Every element on the workspace, from the bottom up. Copies are cheap, and a snapshot made like an earlier one
/// shares with it every run of states that are the same objects, so that an entry costs what its step changed.
class ElementSnapshot : public SharedSequence<ElementState> {
public:
    ElementSnapshot() = default;
    explicit ElementSnapshot(std::span<const ElementState> states) : SharedSequence(states) {}
    /// The states, sharing what they have in common with `earlier`.
    ElementSnapshot(std::span<const ElementState> states, const ElementSnapshot& earlier)
        : SharedSequence(states, earlier, sameState)
    {}
};

/// Makes the successive states of an element share one record for as long as its properties stay the same.
class SharedElementRecords {
public:
    void share(ElementState& state);
    void clear() { latest_.clear(); }

private:
    std::vector<Record> latest_; ///< By element ID.
};

} // namespace velmora
