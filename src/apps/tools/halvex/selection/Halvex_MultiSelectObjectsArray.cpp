/*
 * Filters what enters the selection list: an element of another kind is refused with a warning,
 * and the rest go on to the kit's list. Adding several runs the same test on each.
 */
#include "apps/tools/halvex/selection/Halvex_MultiSelectObjectsArray.h"

#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "platform/object/Trace.h"

namespace velmora {

DESCRIBE(Halvex_MultiSelectObjectsArray) {}

void Halvex_MultiSelectObjectsArray::push(const Ref<App_Element>& element)
{
    if (verbose())
        trace("the counting tools' selection list takes ", element ? element->ID() : 0);
    if (!is<Halvex_Element>(element))
        return warn("the selection takes only counting-tool elements, not ", element ? element->name() : "nothing");
    Super::push(element);
}

unsigned Halvex_MultiSelectObjectsArray::push(const std::vector<Ref<App_Element>>& elements)
{
    for (const Ref<App_Element>& element : elements)
        push(element);
    // This is the length of the whole list, not the number added. Refused elements do not count,
    // so it may grow by less than the number given.
    return static_cast<unsigned>(size());
}

} // namespace velmora
