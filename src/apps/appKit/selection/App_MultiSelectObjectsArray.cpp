/*
 * Keeps elements in insertion order in a vector, with a map from each element to its slot for
 * quick lookup. Removal only blanks the slot, and readers go through compacted(), which closes the
 * gaps and renumbers the map.
 */
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"

#include "apps/appKit/App_Element.h"

namespace velmora {

DESCRIBE(App_MultiSelectObjectsArray)
{
    info.field("verbose", &App_MultiSelectObjectsArray::verbose_);
}

void App_MultiSelectObjectsArray::push(const Ref<App_Element>& element)
{
    // A null or an element already present changes nothing; a new one gets the slot count as its
    // index, gaps included.
    if (element && positions_.try_emplace(element.object(), slots_.size()).second)
        slots_.push_back(element);
}

bool App_MultiSelectObjectsArray::remove(const Ref<Object>& element)
{
    const auto found = positions_.find(element.get());
    if (found == positions_.end())
        return false;
    slots_[found->second] = nullptr;
    positions_.erase(found);
    return true;
}

void App_MultiSelectObjectsArray::clear()
{
    positions_.clear();
    slots_.clear();
}

Ref<App_MultiSelectObjectsArray> App_MultiSelectObjectsArray::copy() const
{
    const auto result = classInfo().create<App_MultiSelectObjectsArray>();
    // Slots come first, because compacted() may renumber the positions copied next.
    result->slots_ = compacted();
    result->positions_ = positions_;
    return result;
}

std::string App_MultiSelectObjectsArray::toString() const
{
    std::string ids;
    for (const Ref<App_Element>& element : *this)
        ids += (ids.empty() ? "" : ", ") + std::to_string(element->ID());
    return "[" + ids + "]";
}

const App_MultiSelectObjectsArray::Elements& App_MultiSelectObjectsArray::compacted() const
{
    // Equal sizes mean no gaps. After removing B from A, B, C there are three slots and two
    // positions, and C moves from 2 to 1.
    if (slots_.size() == positions_.size())
        return slots_;
    std::erase(slots_, nullptr);
    for (std::size_t index = 0; index < slots_.size(); ++index)
        positions_[slots_[index].object()] = index;
    return slots_;
}

} // namespace velmora
