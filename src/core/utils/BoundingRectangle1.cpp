/*
 * Draws a half-transparent, unfilled outline round another object. Every draw reads the target's
 * bounds afresh, copies them into this rectangle's own position and size, and leaves the painting
 * to the base class.
 */
#include "core/utils/BoundingRectangle1.h"

#include "core/utils/kyColour.h"
#include "platform/object/Trace.h"

namespace velmora {

DESCRIBE(BoundingRectangle1)
{
    info.field("targetObject", &BoundingRectangle1::targetObject_);
    info.field("verbose", &BoundingRectangle1::verbose_);
}

void BoundingRectangle1::construct()
{
    Super::construct();
    setFillType(FillType::None);
    setOutlineThickness(4);
    setOutlineColour(kyColour::TOMATO);
    setAlpha(0.5);
}

INSTANCE_PROPERTIES(BoundingRectangle1, "targetObject")

void BoundingRectangle1::draw()
{
    if (!targetObject_) {
        trace("Warning: must set targetObject");
        return;
    }
    if (!parent())
        return;

    // The bounds are asked for in the parent's coordinates because x and y are set in that same
    // space.
    const auto box = targetObject_->getBounds(parent());
    setX(box.x);
    setY(box.y);
    setDrawWidth(box.width);
    setDrawHeight(box.height);
    if (verbose_)
        trace("bounds ", box.x, ", ", box.y, ", ", box.width, ", ", box.height);
    Super::draw();
}

} // namespace velmora
