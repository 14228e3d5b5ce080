#pragma once

#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"

namespace velmora {

/// The selection list of the counting tools: it takes in only the tools' own elements.
class Halvex_MultiSelectObjectsArray : public App_MultiSelectObjectsArray {
    REFLECTED(Halvex_MultiSelectObjectsArray, App_MultiSelectObjectsArray)

public:
    /// Passes over anything that is not a counting-tool element, with a warning.
    void push(const Ref<App_Element>& element) override;
    /// Appends those of the elements that belong, in their order, and answers the new length.
    unsigned push(const std::vector<Ref<App_Element>>& elements);
};

} // namespace velmora
