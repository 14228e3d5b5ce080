/*
 * Turns a press or a selection on a placed picture into changes of the tool's shared selection.
 * Selecting first clears the app's other selections and then names the picture to the layer;
 * deselecting names null. A press records the selected elements in the catalog's deferred record
 * and then goes on to the marquee's background.
 */
#include "apps/appKit/pictures/App_ImageSelectable1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(App_ImageSelectable1)
{
    info.property("appTarget", &App_ImageSelectable1::appTarget, &App_ImageSelectable1::setAppTarget);
}

void App_ImageSelectable1::draw()
{
    SelectionFrame::draw();
    addEventListener(MouseEvent::MOUSE_DOWN, this, &App_ImageSelectable1::mouseDownHandler);
}

void App_ImageSelectable1::setIsSelected(bool selected)
{
    const Ref<App> app = appTarget();
    const Ref<App_ImageLayer> layer = app ? app->imageLayer() : nullptr;
    if (selected && app)
        app->deselectAll(true, false, true, true);
    // The alpha is the frame's only trace of the selection here, as the base setter is not called.
    setAlpha(selected ? 1 : 0);
    if (layer)
        layer->setCurrentlySelectedImage(selected ? Ref<FramedPicture>(imageContainer()) : nullptr);
}

void App_ImageSelectable1::mouseDownHandler(MouseEvent& event)
{
    Super::mouseDownHandler(event);
    const Ref<App> app = appTarget();
    const Ref<App_MultiSelect> selector = app ? app->multiSelector() : nullptr;
    if (!selector)
        return;
    const Ref<App_MultiSelectObjectsArray> selection = selector->multiSelectObjectsArray();
    List selected;
    for (const Ref<App_Element>& element : selection->elements())
        selected.push(Value(element));
    // Stored before the marquee gets the press, which could change the selection. The list is a
    // separate copy, and an empty selection replaces an earlier list as well.
    ImageCatalog::instance().deferred().objectsToDeselect = selected;
    selector->multiSelectBackgroundLayer()->onBackgroundMouseDown(event);
}

} // namespace velmora
