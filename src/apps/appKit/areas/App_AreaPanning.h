#pragma once

#include "apps/appKit/areas/App_Area.h"

namespace velmora {

class GestureEvent;
class PanGesture;

/// An area with a masked layer that two fingers can move.
class App_AreaPanning : public App_Area {
    REFLECTED(App_AreaPanning, App_Area)

public:
    void construct() override;
    void draw() override;
    void setAppAreaScaleFactor(double factor) override;

    const Ref<Sprite>& panningLayer() const { return panningLayer_; }
    const Ref<Rectangle1>& panningMask() const { return panningMask_; }
    /// Read when the area is drawn.
    bool panningGesturesEnabled() const { return panningGesturesEnabled_; }
    void setPanningGesturesEnabled(bool enabled) { panningGesturesEnabled_ = enabled; }
    void addPanningGestureListeners();

protected:
    virtual void onPanGestureBegin(GestureEvent&) {}
    virtual void onPanGestureChange(GestureEvent& report);
    virtual void onPanGestureEnd(GestureEvent&) {}
    /// Called after every layout of the root.
    virtual void resizeHandler() {}

private:
    Ref<Sprite> panningLayer_;
    Ref<Rectangle1> panningMask_;
    Ref<PanGesture> panGesture_;
    bool panningGesturesEnabled_ = true;
};

} // namespace velmora
