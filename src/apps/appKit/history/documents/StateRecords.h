#pragma once

#include "apps/appKit/history/HistoryEntry.h"

namespace velmora {

class RebuiltElements;

/// Turns history entries, one after another, into a document's states. Settings and elements are written whole for the
/// first and as differences for the rest. Each entry must outlive the writing of the next one.
class StateWriter {
public:
    Record write(const HistoryEntry& entry);

private:
    Value listOf(const HistoryEntry& entry) const;

    bool atFirst_ = true;
    Record lastSettings_;
    /// The last entry's, which is read rather than copied: a document of many elements has many states.
    const ElementSnapshot* lastSnapshot_ = nullptr;
    Value lastList_;
};

/// Turns a document's states, one after another, back into history entries that refer to the rebuilt elements.
class StateReader {
public:
    explicit StateReader(const RebuiltElements& elements) : elements_(elements) {}

    Ref<HistoryEntry> read(const Record& state);

private:
    void advanceTo(const Record& state);
    ElementState stateOf(const Value& record) const;
    std::optional<ElementSnapshot> snapshot() const;
    std::optional<std::vector<Ref<App_Element>>> alteredElements(const Value& saved) const;

    const RebuiltElements& elements_;
    bool atFirst_ = true;
    Value settings_;
    Value list_;
    /// One for each item of `list_`; without an element where the item names none.
    ElementSnapshot states_;
};

} // namespace velmora
