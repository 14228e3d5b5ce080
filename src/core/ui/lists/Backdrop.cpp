/*
 * Sizes a background given as any display object, choosing between redrawing and scaling by its
 * class; a null one is ignored.
 */
#include "core/ui/lists/Backdrop.h"

#include "core/display/DrawPrimitive1.h"

namespace velmora {

void resizeBackdrop(const Ref<DisplayObject>& backdrop, double width, double height)
{
    if (const auto shape = as<DrawPrimitive1>(backdrop)) {
        shape->setDrawWidth(width);
        shape->setDrawHeight(height);
        shape->draw();
    } else if (backdrop) {
        backdrop->setWidth(width);
        backdrop->setHeight(height);
    }
}

} // namespace velmora
