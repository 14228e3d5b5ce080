#pragma once

#include "core/ui/pictures/ImageResizingRectangle1.h"

namespace velmora {

class App;
class App_ImageLayer;

/// The overlay's frame as the tools have it: its selection deselects the tool's objects and sets the layer's, and a
/// press on it while it is not selected starts the marquee.
class App_ImageResizing1 : public ImageResizingRectangle1 {
    REFLECTED(App_ImageResizing1, ImageResizingRectangle1)

public:
    void draw() override;
    void setIsSelected(bool selected) override;
    void mouseDownHandler(MouseEvent& event) override;
    /// Only stops listening; the control frame deselects.
    void stageMouseUpHandler(MouseEvent& event) override;

    Ref<App> appTarget() const { return appTarget_.lock(); }
    void setAppTarget(const Ref<App>& app) { appTarget_ = app; }

protected:
    Ref<App_ImageLayer> pictureLayer() const;

private:
    Weak<App> appTarget_;
};

} // namespace velmora
