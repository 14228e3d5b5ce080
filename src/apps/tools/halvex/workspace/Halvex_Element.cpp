/*
 * Registers the element's measurements and root for access by name, and keeps the root reference
 * in step with the one that the app kit's base class uses.
 */
#include "apps/tools/halvex/workspace/Halvex_Element.h"

#include "apps/tools/halvex/Halvex.h"
#include "core/utils/ObjectUtil.h"

namespace velmora {

DESCRIBE(Halvex_Element)
{
    info.field("separationWidth", &Halvex_Element::separationWidth_);
    info.field("separationHeight", &Halvex_Element::separationHeight_);
    info.property("radius", &Halvex_Element::radius);
    info.field("elementOutlineThickness", &Halvex_Element::elementOutlineThickness_);
    // Goes through the virtual setter, so a tool that overrides it also sees a size that is set by
    // name.
    info.property("elementSize", &Halvex_Element::elementSize, &Halvex_Element::setElementSize);
    info.property("toolTarget", &Halvex_Element::toolTarget, &Halvex_Element::setToolTarget);
}

void Halvex_Element::setToolTarget(const Ref<Halvex>& root)
{
    toolTarget_ = root;
    setAppTarget(as<App>(root));
}

std::string Halvex_Element::toString() const
{
    return ObjectUtil::ObjectToString(this, {"ID", "gridX", "gridY", "x", "y", "multiSelected", "beingDeleted"});
}

} // namespace velmora
