/*
 * Sets up a created object in a fixed order: into the parent, then its properties, then alignment.
 * `place` turns an alignment into a share of the free room and moves the child by its bounds.
 */
#include "core/older/draw/DisplayObject1.h"

#include "core/older/draw/DrawPrimitive.h"

namespace velmora::older {

namespace {

/// The share of the free room that goes to the left of the child.
double shareBefore(Align align)
{
    // Both cases warn and still give 0, so the child goes to the left edge.
    if (align == Align::None || align == Align::ExtremeLeft)
        warn("place was given no horizontal alignment that it knows");
    return align == Align::Right ? 1 : align == Align::Centre ? 0.5 : 0;
}

/// The share of the free room that goes above the child.
double shareBefore(VAlign vAlign)
{
    if (vAlign == VAlign::None)
        warn("place was given no vertical alignment");
    return vAlign == VAlign::Bottom ? 1 : vAlign == VAlign::Middle ? 0.5 : 0;
}

} // namespace

void DisplayObject1::setUp(const Ref<DisplayObject>& object, const Ref<DisplayObjectContainer>& parent, const Bag& bag,
                           bool doDraw, Align align, VAlign vAlign)
{
    if (!object)
        return;
    if (parent)
        parent->addChild(object);
    if (const Ref<Creatable> creatable = as<Creatable>(object))
        creatable->setProps(bag, doDraw, align, vAlign);
    else
        object->assign(bag);
    // Comes last because `place` measures the child, whose size depends on the properties just
    // set.
    if (parent && asksForAlignment(align, vAlign))
        place(object, align, vAlign);
}

void DisplayObject1::place(const Ref<DisplayObject>& child, Align align, VAlign vAlign, double nominalWidth,
                           double nominalHeight, const Ref<DisplayObject>& nominalParent)
{
    if (!child)
        return warn("place was given no child");
    const Ref<DisplayObject> parent = nominalParent ? nominalParent : Ref<DisplayObject>(child->parent());
    if (!parent)
        return warn("place was given a child without a parent");

    const Ref<DrawPrimitive> primitive = as<DrawPrimitive>(parent);
    // NaN means "not given": a primitive parent then supplies its nominal draw size, another
    // parent its `width()`.
    if (isnan(nominalWidth))
        nominalWidth = primitive ? primitive->drawWidth() : parent->width();
    if (isnan(nominalHeight))
        nominalHeight = primitive ? primitive->drawHeight() : parent->height();

    const Rectangle bounds = child->getBounds(parent);
    // Subtracting `bounds.x` cancels the gap between the child's origin and its visible edge. At x
    // 30 with bounds from 10 and 50 wide, centring in 200 gives 30 - 10 + 0.5 * 150 = 95; the
    // bounds then start at 75, with 75 free on each side. A child wider than the room overhangs
    // equally when centred.
    child->setX(child->x() - bounds.x + shareBefore(align) * (nominalWidth - bounds.width));
    child->setY(child->y() - bounds.y + shareBefore(vAlign) * (nominalHeight - bounds.height));
}

const PropertyNames& DisplayObject1::instanceProperties()
{
    static const PropertyNames names{"x", "y", "alpha", "rotation", "scaleX", "scaleY"};
    return names;
}

} // namespace velmora::older
