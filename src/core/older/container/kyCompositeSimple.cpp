/*
 * Sets up the composite as a layer in the parent, then runs each maker with the composite as its
 * parent, so later shapes land above earlier ones.
 */
#include "core/older/container/kyCompositeSimple.h"

#include "core/older/container/kyContainerSimple.h"

namespace velmora::older {

DESCRIBE(kyCompositeSimple) {}

Ref<kyCompositeSimple> kyCompositeSimple::create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                                 const std::vector<ShapeMaker>& pairs)
{
    Ref<kyCompositeSimple> composite = make<kyCompositeSimple>();
    kyContainerSimple::create(parent, mcProps, {}, {}, composite);
    // An empty maker still stores a null, keeping indices equal to those in `pairs`.
    for (const ShapeMaker& maker : pairs)
        composite->shapes_.push_back(maker ? maker(composite) : nullptr);
    return composite;
}

ShapeMaker kyCompositeSimple::pair(const Bag& mcProps, const std::vector<ShapeMaker>& pairs)
{
    // Captures copies, so the maker can run after the arguments are gone.
    return [=](const Ref<DisplayObjectContainer>& parent) { return create(parent, mcProps, pairs); };
}

} // namespace velmora::older
