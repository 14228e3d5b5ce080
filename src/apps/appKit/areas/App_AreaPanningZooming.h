#pragma once

#include "apps/appKit/areas/App_AreaPanning.h"

namespace velmora {

class ZoomGesture;

/// A panning area that also answers a pinch.
class App_AreaPanningZooming : public App_AreaPanning {
    REFLECTED(App_AreaPanningZooming, App_AreaPanning)

public:
    void draw() override;

    /// Read when the area is drawn.
    bool zoomingGesturesEnabled() const { return zoomingGesturesEnabled_; }
    void setZoomingGesturesEnabled(bool enabled) { zoomingGesturesEnabled_ = enabled; }
    void addZoomingGestureListeners();

protected:
    virtual void onZoomGestureBegin(GestureEvent&) {}
    virtual void onZoomGestureChange(GestureEvent& report);
    virtual void onZoomGestureEnd(GestureEvent&) {}

private:
    Ref<ZoomGesture> zoomGesture_;
    bool zoomingGesturesEnabled_ = true;
};

} // namespace velmora
