#pragma once

#include "platform/events/EventDispatcher.h"

#include <unordered_map>
#include <vector>

namespace velmora {

class App_Element;

/// Workspace elements in the order in which they were added, each once. Appending, finding and removing one cost the
/// same however long the list is. A loop that changes the list runs over `elements()`.
class App_MultiSelectObjectsArray : public Object {
    REFLECTED(App_MultiSelectObjectsArray, Object)

public:
    using Elements = std::vector<Ref<App_Element>>;

    bool verbose() const { return verbose_; }
    void setVerbose(bool value) { verbose_ = value; }

    std::size_t size() const { return positions_.size(); }
    int length() const { return static_cast<int>(size()); }
    bool empty() const { return positions_.empty(); }
    bool contains(const Ref<Object>& element) const { return positions_.contains(element.get()); }
    Ref<App_Element> at(std::size_t index) const { return compacted().at(index); }
    Elements::const_iterator begin() const { return compacted().begin(); }
    Elements::const_iterator end() const { return compacted().end(); }
    /// A copy, which is what the history is given.
    Elements elements() const { return compacted(); }

    /// Appends the element unless it is there already.
    virtual void push(const Ref<App_Element>& element);
    /// Whether it was there.
    bool remove(const Ref<Object>& element);
    void clear();
    /// A new list of the same class with the same members.
    Ref<App_MultiSelectObjectsArray> copy() const;

    /// "[3, 7]".
    std::string toString() const override;

private:
    const Elements& compacted() const;

    // A removal leaves a gap, and the next reading closes all the gaps at once.
    mutable Elements slots_;
    mutable std::unordered_map<const Object*, std::size_t> positions_;
    bool verbose_ = false;
};

} // namespace velmora
