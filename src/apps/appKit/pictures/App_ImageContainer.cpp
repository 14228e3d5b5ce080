/*
 * Lets an overlay receive the root as a property and pass it on to the selection frame it creates,
 * which needs it to reach the rest of the tool.
 */
#include "apps/appKit/pictures/App_ImageContainer.h"

#include "apps/appKit/App.h"
#include "apps/appKit/pictures/App_ImageResizing1.h"

namespace velmora {

DESCRIBE(App_ImageContainer)
{
    info.property("appTarget", &App_ImageContainer::appTarget, &App_ImageContainer::setAppTarget);
}

INSTANCE_PROPERTIES(App_ImageContainer, "appTarget")

Ref<SelectionFrame> App_ImageContainer::createImageResizingRectangle()
{
    return DisplayObject1::create<App_ImageResizing1>(this, resizingRectangleInit().with({{"appTarget", appTarget()}}));
}

} // namespace velmora
