/*
 * Assigns the properties to a new or supplied layer, adds it to the parent, which must not be
 * null, and optionally gives it a background made from a class found by name.
 */
#include "core/older/container/kyContainerSimple.h"

namespace velmora::older {
namespace {

void addBackgroundShape(GlyphLayer& layer, std::string_view linkageName, const Bag& linkageProps)
{
    const Class* symbol = Class::find(linkageName);
    const Ref<DisplayObject> shape = symbol ? symbol->create<DisplayObject>() : nullptr;
    // Covers both an unknown name and a class that yields no display object; the layer is then
    // kept without a background.
    if (!shape) {
        warn("there is no symbol named ", linkageName);
        return;
    }
    layer.set("_backgroundShape", shape);
    layer.addChild(shape);
    shape->assign(linkageProps);
}

} // namespace

Ref<GlyphLayer> kyContainerSimple::create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                          const Bag& linkageProps, std::string_view linkageName,
                                          const Ref<GlyphLayer>& suppliedTarget)
{
    // A supplied target lets a subclass such as `kyCompositeSimple` be set up in the same way.
    Ref<GlyphLayer> layer = suppliedTarget ? suppliedTarget : make<GlyphLayer>();
    layer->assign(mcProps);
    parent->addChild(layer);
    if (!linkageName.empty() && linkageName != "QUORL_Empty" && linkageName != "none")
        addBackgroundShape(*layer, linkageName, linkageProps);
    return layer;
}

} // namespace velmora::older
