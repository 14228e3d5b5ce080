/*
 * Scales a control from a stored base, so factors replace each other and do not build up: at base
 * 0.5, scaleBy(2) called twice gives 1, not 2.
 */
#include "annotation/ui/controls/DrawnControl.h"

namespace velmora::older {

DESCRIBE(DrawnControl)
{
    info.field("myHeight", &DrawnControl::myHeight_);
    info.field("oldScaleX", &DrawnControl::oldScaleX_);
    info.field("oldScaleY", &DrawnControl::oldScaleY_);
}

void DrawnControl::setDesign(double height, double baseScale)
{
    myHeight_ = height;
    oldScaleX_ = oldScaleY_ = baseScale;
    scaleBy(1);
}

void DrawnControl::scaleBy(double factor)
{
    myScale_ = oldScaleX_ * factor;
    setScaleX(myScale_);
    setScaleY(oldScaleY_ * factor);
}

} // namespace velmora::older
