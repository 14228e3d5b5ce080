/*
 * Adds a layer that two fingers can drag within a mask of the area's size. `construct` makes the
 * layer and its mask, `draw` sizes the mask and attaches the gesture, and each change the gesture
 * reports then moves the layer.
 */
#include "apps/appKit/areas/App_AreaPanning.h"

#include "apps/appKit/App.h"
#include "platform/input/PanGesture.h"

namespace velmora {

DESCRIBE(App_AreaPanning)
{
    info.field("panningGesturesEnabled", &App_AreaPanning::panningGesturesEnabled_);
}

void App_AreaPanning::construct()
{
    Super::construct();
    panningLayer_ = DisplayObject1::create<Sprite>(this);
    panningMask_ = DisplayObject1::create<Rectangle1>(this, {}, false);
    // Adding the topmost layer again puts it back above the panning layer just made.
    addChild(topMostLayer());
}

void App_AreaPanning::draw()
{
    if (appTarget())
        appTarget()->addEventListener(App_Event::RESIZE_COMPLETE, this, &App_AreaPanning::resizeHandler);
    else
        warn("a panning area has no root to listen to");
    Super::draw();
    // The mask is sized after the base class has drawn, so that it takes the size the area has by
    // then.
    panningMask_->setProps({{"drawWidth", drawWidth()}, {"drawHeight", drawHeight()}});
    panningLayer_->setMask(panningMask_);
    if (panningGesturesEnabled_)
        addPanningGestureListeners();
    backgroundLayer()->setMouseEnabled(true);
}

void App_AreaPanning::setAppAreaScaleFactor(double factor)
{
    // An unchanged factor must not cause another resize, as layouts set factors repeatedly.
    if (factor == appAreaScaleFactor())
        return;
    Super::setAppAreaScaleFactor(factor);
    if (scaleable() == Scaleable::Children)
        resize();
}

void App_AreaPanning::addPanningGestureListeners()
{
    // `draw` may run more than once; a second gesture would move the layer twice for each drag.
    if (panGesture_)
        return;
    panGesture_ = make<PanGesture>(Ref<DisplayObject>(this));
    panGesture_->setMinNumTouchesRequired(2);
    panGesture_->setMaxNumTouchesRequired(2);
    panGesture_->addEventListener(GestureEvent::GESTURE_BEGAN, this, &App_AreaPanning::onPanGestureBegin);
    panGesture_->addEventListener(GestureEvent::GESTURE_CHANGED, this, &App_AreaPanning::onPanGestureChange);
    panGesture_->addEventListener(GestureEvent::GESTURE_ENDED, this, &App_AreaPanning::onPanGestureEnd);
}

// Each offset is added to the present position: from x 10, reports of 3 and 4 end at 17.
void App_AreaPanning::onPanGestureChange(GestureEvent& report)
{
    panningLayer_->setX(panningLayer_->x() + report.offsetX);
    panningLayer_->setY(panningLayer_->y() + report.offsetY);
}

} // namespace velmora
