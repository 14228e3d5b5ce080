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
    int childIndex = 0;
    /// The element's `getHistoryObject`. Entries share these records, so never change one.
    Record properties;
};

/// Whether two states are the same objects: the same element, child index and shared record.
bool sameState(const ElementState& first, const ElementState& second);

/// Every element on the workspace, from the bottom up. Copies are cheap, and a snapshot made like an earlier one
/// shares with it every run of states that the step left alone. A state keeps its child index as its distance from
/// its place, so that raising one element moves its state to the top and leaves every state above its old place as
/// it was: an entry costs what its step changed, also when the step changed the stacking order.
class ElementSnapshot {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ElementState;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ElementState;

        const_iterator() = default;
        ElementState operator*() const { return placed(*stored_, place_); }
        const_iterator& operator++()
        {
            ++stored_;
            ++place_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return place_ == other.place_; }

    private:
        friend class ElementSnapshot;
        const_iterator(SharedSequence<ElementState>::const_iterator stored, std::size_t place)
            : stored_(stored), place_(place)
        {}

        SharedSequence<ElementState>::const_iterator stored_;
        std::size_t place_ = 0;
    };

    ElementSnapshot() = default;
    explicit ElementSnapshot(std::span<const ElementState> states);
    /// The states, sharing what they have in common with `earlier`.
    ElementSnapshot(std::span<const ElementState> states, const ElementSnapshot& earlier);

    std::size_t size() const { return stored_.size(); }
    bool empty() const { return stored_.empty(); }
    ElementState operator[](std::size_t place) const { return placed(stored_[place], place); }
    const Ref<App_Element>& elementAt(std::size_t place) const { return stored_[place].childPointer; }
    const_iterator begin() const { return {stored_.begin(), 0}; }
    const_iterator end() const { return {stored_.end(), size()}; }

    /// Gives the snapshot `size` states: those at `places` (ascending, and every place from the present size on)
    /// become `states`, and the others stay. Where the elements at a run of places moved, as a raise moves them, their
    /// states move with them; a state that is the `sameState` as the one given stays as it is.
    void change(std::span<const std::size_t> places, std::span<const ElementState> states, std::size_t size);

    /// Calls `visit(place)`, in ascending order, for every place below both sizes where the two may hold different
    /// states, passing over whatever they share.
    template <class Visit>
    static void forEachDifference(const ElementSnapshot& first, const ElementSnapshot& second, Visit visit)
    {
        SharedSequence<ElementState>::forEachDifference(first.stored_, second.stored_, visit);
    }

    /// The same, calling `visit(place, firstState, secondState)`.
    template <class Visit>
    static void forEachDifferentState(const ElementSnapshot& first, const ElementSnapshot& second, Visit visit)
    {
        SharedSequence<ElementState>::forEachDifferentItem(
            first.stored_, second.stored_, [&](std::size_t place, const ElementState& a, const ElementState& b) {
                visit(place, placed(a, place), placed(b, place));
            });
    }

    /// How many nodes of states `version` holds that `beside` does not; each holds up to 32 states.
    static std::size_t nodesOfItsOwn(const ElementSnapshot& version, const ElementSnapshot& beside)
    {
        return SharedSequence<ElementState>::nodesOfItsOwn(version.stored_, beside.stored_);
    }

private:
    /// The child index, or the state, as stored at `place`: the index counted from the place.
    static int storedIndex(int childIndex, std::size_t place);
    static ElementState stored(ElementState state, std::size_t place);
    static ElementState placed(ElementState state, std::size_t place);

    void changeRun(std::size_t first, std::span<const ElementState> states, std::size_t earlierCount);
    void keepOrSet(std::size_t place, const ElementState& earlier, const ElementState& state);

    SharedSequence<ElementState> stored_;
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
