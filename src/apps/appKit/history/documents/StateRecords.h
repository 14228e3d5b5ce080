#pragma once

#include "apps/appKit/history/HistoryEntry.h"

namespace velmora {

class RebuiltElements;

/// Turns history entries, one after another, into a document's states. Settings and elements are written whole for the
/// first and as differences for the rest; the elements' difference is found where the snapshots differ, so that a
/// state costs what its step changed.
class StateWriter {
public:
    Record write(const HistoryEntry& entry);

private:
    Value elementsOf(const ElementSnapshot& snapshot);
    Value changedElementsOf(const ElementSnapshot& snapshot);

    bool atFirst_ = true;
    Record lastSettings_;
    /// The last entry's elements, and the records that the last state gave them, position by position.
    std::optional<ElementSnapshot> lastSnapshot_;
    SharedSequence<Value> lastRecords_;
};

/// Turns a document's states, one after another, back into history entries that refer to the rebuilt elements. It
/// keeps the records of the elements position by position and changes them where a state's difference says, so that
/// a state costs what its step changed and the entries share the states that they have in common.
class StateReader {
public:
    explicit StateReader(const RebuiltElements& elements) : elements_(elements) {}

    Ref<HistoryEntry> read(const Record& state);

private:
    void advanceTo(const Record& state);
    void takeWholeList(const Value& elements);
    void applyDifference(const Value& difference);
    void changeStates(std::vector<std::size_t> positions, const SharedSequence<Value>& before, std::size_t size);
    ElementState stateOf(const Value& record);
    std::optional<ElementSnapshot> snapshot();
    std::optional<std::vector<Ref<App_Element>>> alteredElements(const Value& saved) const;

    const RebuiltElements& elements_;
    bool atFirst_ = true;
    Value settings_;
    /// Whether the elements' value is a list; a damaged document may make it anything.
    bool elementsListed_ = false;
    /// The items of the elements' list.
    SharedSequence<Value> records_;
    /// One for each item of `records_`; without an element where the item names none.
    ElementSnapshot states_;
    /// How many of `states_` name no element; the snapshot leaves those out.
    std::size_t unnamed_ = 0;
    /// The last snapshot that left some out, which the next one shares what it can with.
    ElementSnapshot lastNamed_;
    /// An element's record read again with what it held is the one read before, wherever its state lands: reading then
    /// holds a record for each change of an element's properties, as the reckoning of a document counts them.
    SharedElementRecords sharedRecords_;
};

} // namespace velmora
