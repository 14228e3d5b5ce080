#pragma once

#include "core/ui/pictures/ImageRectangleSelectable1.h"

namespace velmora {

class App;

/// The frame of a tool's placed picture. Selecting it deselects the rest of the tool and makes its picture the
/// layer's selection; it keeps no state of its own, so it always reads as unselected.
class App_ImageSelectable1 : public ImageRectangleSelectable1 {
    REFLECTED(App_ImageSelectable1, ImageRectangleSelectable1)

public:
    void draw() override;
    void setIsSelected(bool selected) override;

    Ref<App> appTarget() const { return appTarget_.lock(); }
    void setAppTarget(const Ref<App>& app) { appTarget_ = app; }

    /// A press also starts the marquee, so that a drag from a picture selects the tool's objects.
    void mouseDownHandler(MouseEvent& event) override;
    /// Deselecting is the overlay's work.
    void stageMouseUpHandler(MouseEvent&) override {}

private:
    Weak<App> appTarget_;
};

} // namespace velmora
