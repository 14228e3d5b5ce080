/*
 * Adds a pinch that scales the panning layer, on top of the dragging that the base class attaches
 * in its own `draw`.
 */
#include "apps/appKit/areas/App_AreaPanningZooming.h"

#include "platform/input/ZoomGesture.h"

namespace velmora {

DESCRIBE(App_AreaPanningZooming)
{
    info.field("zoomingGesturesEnabled", &App_AreaPanningZooming::zoomingGesturesEnabled_);
}

void App_AreaPanningZooming::draw()
{
    Super::draw();
    if (zoomingGesturesEnabled_)
        addZoomingGestureListeners();
}

void App_AreaPanningZooming::addZoomingGestureListeners()
{
    // One gesture is enough for the area's life; a second would apply each pinch twice.
    if (zoomGesture_)
        return;
    zoomGesture_ = make<ZoomGesture>(Ref<DisplayObject>(this));
    zoomGesture_->addEventListener(GestureEvent::GESTURE_BEGAN, this, &App_AreaPanningZooming::onZoomGestureBegin);
    zoomGesture_->addEventListener(GestureEvent::GESTURE_CHANGED, this, &App_AreaPanningZooming::onZoomGestureChange);
    zoomGesture_->addEventListener(GestureEvent::GESTURE_ENDED, this, &App_AreaPanningZooming::onZoomGestureEnd);
}

// Reports multiply up: from a scale of 1, steps of 1.5 and 1.2 give 1.8. The layer's x and y stay
// as they are.
void App_AreaPanningZooming::onZoomGestureChange(GestureEvent& report)
{
    panningLayer()->setScaleX(panningLayer()->scaleX() * report.scaleX);
    panningLayer()->setScaleY(panningLayer()->scaleY() * report.scaleY);
}

} // namespace velmora
