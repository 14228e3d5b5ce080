/*
 * Ties the look of the overlay's frame to the selection held by the app and its picture layer.
 * Selecting clears the app's other selections, shows the frame and may hand its picture to the
 * layer; deselecting hides the frame and empties the layer's selection. Both the app and the layer
 * are looked up on each call, and the steps that need them are skipped when they are gone.
 */
#include "apps/appKit/pictures/App_ImageResizing1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectBackground.h"
#include "core/ui/sizing/thumbs/ThumbCircular1.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double LINE_THICKNESS = 3;

} // namespace

DESCRIBE(App_ImageResizing1)
{
    info.property("appTarget", &App_ImageResizing1::appTarget, &App_ImageResizing1::setAppTarget);
}

Ref<App_ImageLayer> App_ImageResizing1::pictureLayer() const
{
    const Ref<App> app = appTarget();
    return app ? app->imageLayer() : nullptr;
}

void App_ImageResizing1::draw()
{
    setFrameThickness(LINE_THICKNESS);
    Super::draw();
}

void App_ImageResizing1::setIsSelected(bool selected)
{
    Super::setIsSelected(selected);
    const Ref<App> app = appTarget();
    const Ref<App_ImageLayer> layer = pictureLayer();
    if (!selected) {
        setAlpha(0);
        if (layer)
            layer->setCurrentlySelectedImage(nullptr);
        return;
    }
    if (app)
        app->deselectAll(true, false, true, true);
    setAlpha(1);
    // When the two differ, the layer keeps the choice it has. Two nulls count as equal, so a first
    // selection passes.
    if (layer && layer->currentlySelectedImage() == layer->previouslySelectedImage())
        layer->setCurrentlySelectedImage(imageContainer());
}

void App_ImageResizing1::mouseDownHandler(MouseEvent& event)
{
    Super::mouseDownHandler(event);
    // A circular thumb, or a selected frame that may move, keeps the press for itself.
    if (event.target<ThumbCircular1>() || (isSelected() && allowMoving()))
        return;
    const Ref<App> app = appTarget();
    if (const Ref<App_MultiSelect> selector = app ? app->multiSelector() : nullptr)
        selector->multiSelectBackgroundLayer()->onBackgroundMouseDown(event);
}

void App_ImageResizing1::stageMouseUpHandler(MouseEvent&)
{
    removeStageListener();
}

} // namespace velmora
