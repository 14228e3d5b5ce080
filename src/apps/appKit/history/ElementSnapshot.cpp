#include "apps/appKit/history/ElementSnapshot.h"

#include "apps/appKit/App_Element.h"
#include "core/utils/ArrayUtil.h"

#include <stdexcept>

namespace velmora {
namespace {

bool sameValue(const Value& first, const Value& second)
{
    if (first.isList() && second.isList()) {
        const List a = first.list();
        const List b = second.list();
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameValue);
    }
    return first == second || (ArrayUtil::isNumberNaN(first) && ArrayUtil::isNumberNaN(second));
}

bool sameContent(const Record& first, const Record& second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const Field& a, const Field& b) { return a.key == b.key && sameValue(a.value, b.value); });
}

} // namespace

bool sameState(const ElementState& first, const ElementState& second)
{
    return first.childPointer == second.childPointer && first.childIndex == second.childIndex &&
           first.properties.sameAs(second.properties);
}

ElementSnapshot::ElementSnapshot(std::span<const ElementState> states)
{
    std::vector<ElementState> stored;
    stored.reserve(states.size());
    for (std::size_t place = 0; place < states.size(); ++place)
        stored.push_back(ElementSnapshot::stored(states[place], place));
    stored_ = SharedSequence<ElementState>(stored);
}

ElementSnapshot::ElementSnapshot(std::span<const ElementState> states, const ElementSnapshot& earlier)
    : stored_(earlier.stored_)
{
    std::vector<std::size_t> places;
    std::vector<ElementState> changed;
    for (std::size_t place = 0; place < states.size(); ++place) {
        if (place < earlier.size() && sameState(earlier[place], states[place]))
            continue;
        places.push_back(place);
        changed.push_back(states[place]);
    }
    change(places, changed, states.size());
}

// A document may give any child index that an int holds, so the distance is counted around the ints: whatever
// is stored at a place reads back as it was given.
int ElementSnapshot::storedIndex(int childIndex, std::size_t place)
{
    return static_cast<int>(static_cast<unsigned>(childIndex) - static_cast<unsigned>(place));
}

ElementState ElementSnapshot::stored(ElementState state, std::size_t place)
{
    state.childIndex = storedIndex(state.childIndex, place);
    return state;
}

ElementState ElementSnapshot::placed(ElementState state, std::size_t place)
{
    state.childIndex = static_cast<int>(static_cast<unsigned>(state.childIndex) + static_cast<unsigned>(place));
    return state;
}

void ElementSnapshot::change(std::span<const std::size_t> places, std::span<const ElementState> states,
                             std::size_t size)
{
    const std::size_t earlierSize = stored_.size();
    const std::size_t common = std::min(earlierSize, size);
    const bool resized = earlierSize != size;
    std::size_t next = 0;
    while (next < places.size() && places[next] < common) {
        std::size_t end = next + 1;
        while (end < places.size() && places[end] == places[end - 1] + 1 && places[end] < common)
            ++end;
        // A run that reaches the end of the shorter goes with the places past it.
        if (resized && places[end - 1] + 1 == common)
            break;
        changeRun(places[next], states.subspan(next, end - next), end - next);
        next = end;
    }
    const std::size_t first = next < places.size() ? std::min(places[next], common) : common;
    const std::size_t given = size - std::min(size, first);
    std::size_t from = next;
    while (from < places.size() && places[from] < first)
        ++from;
    if (from + given > states.size())
        throw std::invalid_argument("a snapshot was not given a state for every place past its end");
    if (resized)
        changeRun(first, states.subspan(from, given), earlierSize - first);
}

/// The run of `earlierCount` states from `first` becomes `states`. Where the elements are the same, place by place,
/// each state is kept or set; otherwise the states of elements that left the run's places are taken out and those
/// of the elements that came are put in, so that a raise costs one removal and one insertion.
void ElementSnapshot::changeRun(std::size_t first, std::span<const ElementState> states, std::size_t earlierCount)
{
    std::size_t place = first;
    std::size_t kept = 0;
    std::size_t given = 0;
    while (kept < earlierCount && given < states.size()) {
        const ElementState& present = stored_[place];
        const Ref<App_Element>& earlier = present.childPointer;
        const Ref<App_Element>& later = states[given].childPointer;
        if (earlier == later) {
            keepOrSet(place++, present, states[given++]);
            ++kept;
        } else if (kept + 1 < earlierCount && given + 1 < states.size() && later != stored_[place + 1].childPointer &&
                   earlier == states[given + 1].childPointer) {
            // An element came in below one that stayed.
            stored_.insert(place, stored(states[given++], place));
            ++place;
        } else {
            stored_.erase(place);
            ++kept;
        }
    }
    for (; kept < earlierCount; ++kept)
        stored_.erase(place);
    for (; given < states.size(); ++given, ++place)
        stored_.insert(place, stored(states[given], place));
}

/// `earlier` is the state stored at `place`, compared as it is stored: a state that is kept is never copied.
void ElementSnapshot::keepOrSet(std::size_t place, const ElementState& earlier, const ElementState& state)
{
    const bool same = earlier.childPointer == state.childPointer &&
                      earlier.childIndex == storedIndex(state.childIndex, place) &&
                      earlier.properties.sameAs(state.properties);
    if (!same)
        stored_.set(place, stored(state, place));
}

ElementState ElementState::of(const Ref<App_Element>& element)
{
    return {element, element->childIndex(), element->getHistoryObject()};
}

void SharedElementRecords::share(ElementState& state)
{
    const std::size_t id = state.childPointer->ID();
    if (id >= latest_.size())
        latest_.resize(id + 1);
    Record& latest = latest_[id];
    if (latest.sameAs(state.properties))
        return;
    if (sameContent(latest, state.properties))
        state.properties = latest;
    else
        latest = state.properties;
}

} // namespace velmora
