#pragma once

#include "platform/object/Value.h"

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

/// Every element on the workspace, from the bottom up.
using ElementSnapshot = std::vector<ElementState>;

/// Makes the successive states of an element share one record for as long as its properties stay the same.
class SharedElementRecords {
public:
    void share(ElementState& state);
    void clear() { latest_.clear(); }

private:
    std::vector<Record> latest_; ///< By element ID.
};

} // namespace velmora
