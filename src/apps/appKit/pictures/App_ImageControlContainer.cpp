/*
 * Creates the overlay's frame with the root and, if there is one, the background it listens to.
 */
#include "apps/appKit/pictures/App_ImageControlContainer.h"

#include "apps/appKit/App.h"
#include "apps/appKit/pictures/App_ImageResizingControl1.h"

namespace velmora {

DESCRIBE(App_ImageControlContainer)
{
    info.property("backgroundTarget", &App_ImageControlContainer::backgroundTarget,
                  &App_ImageControlContainer::setBackgroundTarget);
}

Ref<SelectionFrame> App_ImageControlContainer::createImageResizingRectangle()
{
    Bag bag = resizingRectangleInit().with({{"appTarget", appTarget()}});
    // The target is held weakly and may be gone, in which case the property is left out
    // altogether.
    if (const Ref<DisplayObject> target = backgroundTarget())
        bag.set("backgroundTarget", target);
    return DisplayObject1::create<App_ImageResizingControl1>(this, bag);
}

} // namespace velmora
