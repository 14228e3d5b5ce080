/*
 * Draws a handle with a reflection icon, choosing its own radius if none was set.
 */
#include "core/ui/sizing/thumbs/ThumbReflecting1.h"

#include "core/display/icons/ReflectIcon1.h"
#include "core/display/shapes/Circle1.h"
#include "core/utils/SystemUtil.h"

namespace velmora {

DESCRIBE(ThumbReflecting1) {}

void ThumbReflecting1::draw()
{
    // The default radius counts as unset, even if written on purpose. It is replaced before the
    // base class builds the circles from it.
    if (radius() == DEFAULT_RADIUS)
        setRadius(min(0.6 * SystemUtil::getButtonSize(), 0.5 * SystemUtil::getAnnotationButtonSize()));
    Super::draw();
    const double side = 2 * innerSmallCircle()->radius() - 6 * outlineThickness();
    drawIcon(classOf<ReflectIcon1>(), innerSmallCircle(),
             {{"drawWidth", side}, {"drawHeight", side}, {"rotation", iconRotation()}});
}

} // namespace velmora
