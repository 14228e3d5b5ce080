/*
 * Counts the elements that have seen the object layer and answers with a TooMany failure if they
 * exceed the document limit for their table, or with nothing if they fit.
 */
#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/App_History.h"
#include "core/utils/XMLUtil.h"

#include <algorithm>

// What the work holds, counted before any of its document is built.

namespace velmora {

std::optional<FailureCause> App_History::countedRefusal() const
{
    constexpr const char* ELEMENT_TABLE = "elementsArray";
    // Without a multi-selector there is no object layer to count for.
    if (!getObjectLayer())
        return std::nullopt;
    const auto& elements = App_Element::elementsArray();
    const auto saved = static_cast<std::size_t>(
        std::ranges::count_if(elements, [](const Ref<App_Element>& element) { return element->seenObjectLayer(); }));
    const std::size_t most = XMLUtil::documentLimits().childrenOf(ELEMENT_TABLE);
    // A count equal to the limit still passes.
    if (saved <= most)
        return std::nullopt;
    return FailureCause{.kind = FailureCause::Kind::TooMany, .name = ELEMENT_TABLE, .count = saved, .most = most};
}

} // namespace velmora
