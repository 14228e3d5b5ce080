#include "apps/appKit/history/ElementSnapshot.h"

#include "apps/appKit/App_Element.h"
#include "core/utils/ArrayUtil.h"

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
