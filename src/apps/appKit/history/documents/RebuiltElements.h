#pragma once

#include "platform/object/Value.h"

#include <unordered_map>

namespace velmora {

class App_Element;

/// The elements that were built from a document, by the IDs that they have there.
class RebuiltElements {
public:
    /// `savedKeys` are the properties that saving writes for an element.
    explicit RebuiltElements(std::vector<std::string> savedKeys) : savedKeys_(std::move(savedKeys)) {}

    void add(const Value& savedID, const Ref<App_Element>& element, bool onWorkspace);
    /// The element that a record names by its "ID"; empty when there is none.
    Ref<App_Element> resolve(const Value& record) const;
    /// Those that lay on the workspace, from the bottom up.
    const std::vector<Ref<App_Element>>& onWorkspace() const { return onWorkspace_; }
    /// A new record of nothing but the saved properties.
    Record savedPropertiesOf(const Record& record) const;

private:
    std::vector<std::string> savedKeys_;
    std::unordered_map<double, Ref<App_Element>> bySavedID_;
    std::vector<Ref<App_Element>> onWorkspace_;
};

} // namespace velmora
